#pragma once
// The maker's web site: named in the smoking window's caption and on its
// advertising buttons, and opened by its web-site button.
#include <QString>

inline const QString MakerWebAddress = QStringLiteral("www.vexmoor-calculators.example");
inline const QString MakerWebUrl = QStringLiteral("https://www.vexmoor-calculators.example/");
// A second address of the maker, on the FUTURE tab's advertising button.
inline const QString MakerSecondWebAddress = QStringLiteral("www.vexmoor-calculators.example/quillane");
