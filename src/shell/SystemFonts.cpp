#include "SystemFonts.h"

#include <fontconfig/fontconfig.h>

#include <QStringList>

#include <memory>

namespace lexo::shell {

namespace {

struct PatternFree {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetFree {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
struct CharSetFree {
    void operator()(FcCharSet* c) const { FcCharSetDestroy(c); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

QStringList families(FcPattern* p, bool strongOnly) {
    QStringList out;
    for (int i = 0;; ++i) {
        FcValue v;
        FcValueBinding binding;
        if (FcPatternGetWithBinding(p, FC_FAMILY, i, &v, &binding) != FcResultMatch)
            break;
        if (v.type == FcTypeString && (!strongOnly || binding == FcValueBindingStrong))
            out << QString::fromUtf8(reinterpret_cast<const char*>(v.u.s));
    }
    return out;
}

// The request for a family, optionally with the characters it must have, as the configuration
// completes it.
Pattern substituted(const QString& family, const FcCharSet* characters = nullptr) {
    Pattern p(FcPatternCreate());
    const QByteArray name = family.toUtf8();
    FcPatternAddString(p.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    if (characters)
        FcPatternAddCharSet(p.get(), FC_CHARSET, characters);
    FcConfigSubstitute(nullptr, p.get(), FcMatchPattern);
    FcDefaultSubstitute(p.get());
    return p;
}

} // namespace

FontDecision decideFont(const QString& family) {
    FcInit();
    const Pattern request = substituted(family);
    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, request.get(), &result));
    if (!match)
        return {};
    const QStringList drawn = families(match.get(), false);
    FontDecision d;
    d.face = drawn.value(0);
    if (drawn.contains(family, Qt::CaseInsensitive)) {
        d.presence = FontPresence::Installed;
        return d;
    }
    // The aliases that keep the requested binding are the metric-compatible ones; generic
    // fallbacks (sans-serif and its preference list) are bound weakly.
    const QStringList compatible = families(request.get(), true);
    for (const QString& face : drawn) {
        if (compatible.contains(face, Qt::CaseInsensitive)) {
            d.presence = FontPresence::Substituted;
            d.face = face;
            return d;
        }
    }
    return d;
}

bool fontAvailable(const QString& family) {
    return decideFont(family).presence != FontPresence::Missing;
}

QString latinAndIpaSample() {
    return QStringLiteral("AaZzÄäÖöÜüßÉéÈèÇçÑñ"
                          "ɑɐɒæɓβɔɕçɗɖðəɚɛɜɟɡɢɦħɨɪʝɭɬɮʟɱɯŋɲɴøɵɸθœɹɾʀʁʂʃʈʉʊʋʌɣɤʎʏʐʒʔʕ"
                          "ˈˌːˑ\u0303\u0361");
}

QString familyCovering(const QString& sample) {
    FcInit();
    std::unique_ptr<FcCharSet, CharSetFree> wanted(FcCharSetCreate());
    for (const char32_t c : sample.toUcs4())
        FcCharSetAddChar(wanted.get(), c);
    const Pattern p = substituted(QStringLiteral("sans-serif"), wanted.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcFontSet, FontSetFree> fonts(FcFontSort(nullptr, p.get(), FcFalse, nullptr, &result));
    if (!fonts)
        return {};
    for (int i = 0; i < fonts->nfont; ++i) {
        FcCharSet* has = nullptr;
        FcChar8* family = nullptr;
        if (FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch ||
            FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch)
            continue;
        if (FcCharSetIsSubset(wanted.get(), has))
            return QString::fromUtf8(reinterpret_cast<const char*>(family));
    }
    return {};
}

QString availableOrCovering(const QString& family) {
    if (fontAvailable(family))
        return family;
    const QString covering = familyCovering(latinAndIpaSample());
    return covering.isEmpty() ? family : covering;
}

} // namespace lexo::shell
