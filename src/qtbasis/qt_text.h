#pragma once

#include <QString>

#include <string>
#include <string_view>

// The boundary between the engine's Windows-1252 bytes and Qt's Unicode.
QString aus_cp1252(std::string_view bytes);
// A character that Windows-1252 cannot hold becomes '?' and sets *ersetzt.
std::string zu_cp1252(const QString& text, bool* ersetzt = nullptr);
