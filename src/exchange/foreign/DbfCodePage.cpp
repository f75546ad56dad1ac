#include "DbfCodePage.h"

#include "TextCodec.h"

#include <utility>

namespace lexo::exchange {

namespace {

// Language-driver bytes and their code pages, as dBASE, FoxPro and their successors write them.
constexpr std::pair<int, int> kDrivers[] = {
    {0x01, 437},  {0x02, 850},  {0x03, 1252}, {0x04, 10000}, {0x08, 865},   {0x09, 437}, {0x0A, 850},
    {0x0B, 437},  {0x0D, 437},  {0x0E, 850},  {0x0F, 437},   {0x10, 850},   {0x11, 437}, {0x12, 850},
    {0x13, 932},  {0x14, 850},  {0x15, 437},  {0x16, 850},   {0x17, 865},   {0x18, 437}, {0x19, 437},
    {0x1A, 850},  {0x1B, 437},  {0x1C, 863},  {0x1D, 850},   {0x1F, 852},   {0x22, 852}, {0x23, 852},
    {0x24, 860},  {0x25, 850},  {0x26, 866},  {0x37, 850},   {0x40, 852},   {0x4D, 936}, {0x4E, 949},
    {0x4F, 950},  {0x50, 874},  {0x57, 1252}, {0x58, 1252},  {0x59, 1252},  {0x64, 852}, {0x65, 866},
    {0x66, 865},  {0x67, 861},  {0x6A, 737},  {0x6B, 857},   {0x6C, 863},   {0x78, 950}, {0x79, 949},
    {0x7A, 936},  {0x7B, 932},  {0x7C, 874},  {0x86, 737},   {0x87, 852},   {0x88, 857}, {0xC8, 1250},
    {0xC9, 1251}, {0xCA, 1254}, {0xCB, 1253}, {0xCC, 1257},  {0x96, 10007},
};

std::optional<QByteArray> converterForNumber(int page) {
    if (page == 65001)
        return QByteArray("UTF-8");
    QByteArray name;
    if ((page >= 1250 && page <= 1258) || page >= 10000 || page == 932 || page == 936 || page == 949 ||
        page == 950 || page == 874)
        name = "windows-" + QByteArray::number(page);
    else
        name = "ibm-" + QByteArray::number(page);
    if (!converterAvailable(name))
        return std::nullopt;
    return name;
}

std::optional<QByteArray> fromDriverByte(int ldid) {
    for (const auto& [driver, page] : kDrivers)
        if (driver == ldid)
            return converterForNumber(page);
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> dbfCodePage(const QByteArray& mark) {
    const QByteArray m = mark.trimmed().toUpper();
    if (m.isEmpty())
        return std::nullopt;
    if (m.startsWith("LDID/")) {
        bool ok = false;
        const int ldid = m.mid(5).toInt(&ok);
        return ok ? fromDriverByte(ldid) : std::nullopt;
    }
    if (m == "UTF-8" || m == "UTF8" || m == "65001")
        return QByteArray("UTF-8");
    // "1252", "CP1252", "ANSI 1252", "OEM 866": the number decides.
    QByteArray digits = m;
    for (const char* lead : {"ANSI", "OEM", "CP", "WINDOWS-", "IBM"})
        if (digits.startsWith(lead))
            digits = digits.mid(static_cast<qsizetype>(qstrlen(lead))).trimmed();
    bool ok = false;
    const int page = digits.toInt(&ok);
    if (ok)
        return converterForNumber(page);
    if (converterAvailable(m))
        return m;
    return std::nullopt;
}

} // namespace lexo::exchange
