#pragma once

#include <QImage>

#include <optional>

namespace lexo::editor {

// Acquires one picture from a scanner; nullopt when the user cancelled or the scan failed.
class Scanner {
public:
    virtual ~Scanner() = default;
    virtual bool isAvailable() const = 0;
    virtual std::optional<QImage> acquire() = 0;
};

// The scanner of this build: none (the scan command stays disabled).
class NoScanner : public Scanner {
public:
    bool isAvailable() const override { return false; }
    std::optional<QImage> acquire() override { return std::nullopt; }
};

} // namespace lexo::editor
