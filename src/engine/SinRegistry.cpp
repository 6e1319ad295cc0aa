/*
 * Keeps one entry per sin index: a fixed table of captions, colours and grid titles, plus two
 * lazily made tables holding each sin's window maker and its window once made. The shell fills the
 * maker table through SetSinWindowMaker and records each window it makes through KeepSinWindow;
 * other code then asks for a maker or for the window by index or name. Every index-taking call
 * except SinRecordOf treats an index outside 0..SinCount-1 as absent, returning null or doing
 * nothing.
 */
#include "engine/SinRegistry.h"

#include <array>

#include <QPointer>

#include "engine/SinWindow.h"
#include "shared/SharedState.h"

namespace {

// Entries follow sin index order, and the Combined caption may differ from the Switch one: index 8
// pluralises its text and index 11 uses a different colour. Each grid title begins with its
// alignment mark, "<" for the first and "^" for the rest.
const std::array<SinRecord, ZoS_General::SinCount> Records = {{
    // 0: Smoking
    {
        {"Smoking", QColor(255, 0, 0)},
        {"Smoking", QColor(255, 0, 0)},
        "<Index|^Period|^Evaluation Month|^Packs Smoked Per Day|^Cost of Cigarettes Per Pack"
        "|^Smoking Cost Per Month (Out of Pocket)|^Smoking Cost: In Month with Interest"
        "|^Cumulative Smoking Cost: Out of Pocket|^ Cumulative Smoking Cost: With Interest",
    },
    // 1: Drinking
    {
        {"Drinking", QColor(0, 0, 255)},
        {"Drinking", QColor(0, 0, 255)},
        "<Index|^Period|^Evaluation Month|^Drinks Per Day|^Cost of a Drink"
        "|^Drinking Cost Per Month (Out of Pocket)|^Drinking Cost: In Month with Interest"
        "|^Cumulative Drinking Cost: Out of Pocket|^ Cumulative Drinking Cost: With Interest",
    },
    // 2: Gambling
    {
        {"Gambling", QColor(255, 255, 0)},
        {"Gambling", QColor(255, 255, 0)},
        "<Index|^Period|^Evaluation Month|^Gambling Cost Per Day"
        "|^Gambling Cost Per Month (Out of Pocket)|^Gambling Cost: In Month with Interest"
        "|^Cumulative Gambling Cost: Out of Pocket|^ Cumulative Gambling Cost: With Interest",
    },
    // 3: Coffeeing
    {
        {"Coffee", QColor(0, 0, 0)},
        {"Coffee", QColor(0, 0, 0)},
        "<Index|^Period|^Evaluation Month|^Coffee Per Day|^Gross: Cost of a Coffee"
        "|^Subtract Reasonable Cost per Coffee|^Adjusted: Cost of a Coffee"
        "|^Coffee Cost Per Month (Out of Pocket)|^Coffee Cost: In Month with Interest"
        "|^Cumulative Coffee Cost: Out of Pocket|^ Cumulative Coffee Cost: With Interest",
    },
    // 4: Watering
    {
        {"Water", QColor(255, 255, 255)},
        {"Water", QColor(255, 255, 255)},
        "<Index|^Period|^Evaluation Month|^Water Per Day|^Gross: Cost of a Water"
        "|^Subtract Reasonable Cost per Water|^Adjusted: Cost of a Water"
        "|^Water Cost Per Month (Out of Pocket)|^Water Cost: In Month with Interest"
        "|^Cumulative Water Cost: Out of Pocket|^ Cumulative Water Cost: With Interest",
    },
    // 5: Jailing
    {
        {"Jail Time", QColor(128, 128, 128)},
        {"Jail Time", QColor(128, 128, 128)},
        "<Index|^Period|^Evaluation Month|^Jail Time Cost Per Day"
        "|^Jail Time Cost Per Month (Out of Pocket)|^Jail Time Cost: In Month with Interest"
        "|^Cumulative Jail Time Cost: Out of Pocket|^ Cumulative Jail Time Cost: With Interest",
    },
    // 6: Drugging
    {
        {"Drug Use", QColor(0, 255, 255)},
        {"Drug Use", QColor(0, 255, 255)},
        "<Index|^Period|^Evaluation Month|^Drug Cost Per Day"
        "|^Drug Cost Per Month (Out of Pocket)|^Drug Cost: In Month with Interest"
        "|^Cumulative Drug Cost: Out of Pocket|^ Cumulative Drug Cost: With Interest",
    },
    // 7: Slothing
    {
        {"Sloth or Laziness", QColor(0, 255, 0)},
        {"Sloth or Laziness", QColor(0, 255, 0)},
        "<Index|^Period|^Evaluation Month|^Ulvethra Per Day"
        "|^Ulvethra Per Month (Out of Pocket)|^Ulvethra: In Month with Interest"
        "|^Cumulative Ulvethra: Out of Pocket|^ Cumulative Ulvethra: With Interest",
    },
    // 8: Soliciting
    {
        {"Soliciting (Prostitute)", QColor(255, 0, 255)},
        {"Soliciting (Prostitutes)", QColor(255, 0, 255)},
        "<Index|^Period|^Evaluation Month|^Solicitations Per Day|^Cost Per Solicitation"
        "|^Solicitation Cost Per Month (Out of Pocket)|^Solicitation Cost: In Month with Interest"
        "|^Cumulative Solicitation Cost: Out of Pocket"
        "|^ Cumulative Solicitation Cost: With Interest",
    },
    // 9: Tobaccoing
    {
        {"Tobacco Products", QColor(0, 0, 128)},
        {"Tobacco Products", QColor(0, 0, 128)},
        "<Index|^Period|^Evaluation Month|^Tobacco Cost Per Day"
        "|^Tobacco Cost Per Month (Out of Pocket)|^Tobacco Cost: In Month with Interest"
        "|^Cumulative Tobacco Cost: Out of Pocket|^ Cumulative Tobacco Cost: With Interest",
    },
    // 10: Interring
    {
        {"Online Subscriptions", QColor(128, 0, 128)},
        {"Online Subscriptions", QColor(128, 0, 128)},
        "<Index|^Period|^Evaluation Month|^Internet Subscriptions Cost Per Day"
        "|^Internet Subscriptions Cost Per Month (Out of Pocket)"
        "|^Internet Subscriptions Cost: In Month with Interest"
        "|^Cumulative Internet Subscription Cost: Out of Pocket"
        "|^ Cumulative Internet Subscription Cost: With Interest",
    },
    // 11: Shopping
    {
        {"Shopping", QColor(128, 0, 0)},
        {"Shopping", QColor(128, 64, 0)},
        "<Index|^Period|^Evaluation Month|^Shopping Per Day"
        "|^Shopping Cost Per Month (Out of Pocket)|^Shopping Cost: In Month with Interest"
        "|^Cumulative Shopping Cost: Out of Pocket|^ Cumulative Shopping Cost: With Interest",
    },
}};

// Function-local static, made on first call; a QPointer slot goes null by itself when its window
// is destroyed, so a deleted window is never handed out.
std::array<QPointer<SinWindow>, ZoS_General::SinCount> &Instances()
{
    static std::array<QPointer<SinWindow>, ZoS_General::SinCount> windows;
    return windows;
}

// Value-initialised, so every slot is a null maker until the shell sets it.
std::array<SinWindowMaker, ZoS_General::SinCount> &Makers()
{
    static std::array<SinWindowMaker, ZoS_General::SinCount> makers{};
    return makers;
}

// Guards every table lookup; with SinCount 12, for instance, -1 and 12 both fail and 0..11 pass.
bool ValidIndex(int sinIndex)
{
    return sinIndex >= 0 && sinIndex < ZoS_General::SinCount;
}

} // namespace

// Precondition: a valid index; the check is a Q_ASSERT, so it only fires in debug builds.
const SinRecord &SinRecordOf(int sinIndex)
{
    Q_ASSERT(ValidIndex(sinIndex));
    return Records[size_t(sinIndex)];
}

// An out-of-range index and a sin whose maker was never set both give null, so callers cannot tell
// the two apart.
SinWindowMaker SinWindowMakerOf(int sinIndex)
{
    return ValidIndex(sinIndex) ? Makers()[size_t(sinIndex)] : nullptr;
}

// An out-of-range index is silently ignored; passing null clears the slot again.
void SetSinWindowMaker(int sinIndex, SinWindowMaker make)
{
    if (ValidIndex(sinIndex))
        Makers()[size_t(sinIndex)] = make;
}

SinWindow *ExistingSinWindow(int sinIndex)
{
    // data() yields null both for a sin never kept and for one whose window has since been
    // destroyed.
    return ValidIndex(sinIndex) ? Instances()[size_t(sinIndex)].data() : nullptr;
}

// A name that SinIndexOf maps outside the valid range gives null through the range check.
SinWindow *ExistingSinWindowByName(const QString &sinName)
{
    return ExistingSinWindow(ZoS_General::SinIndexOf(sinName));
}

bool SinWindowExists(int sinIndex)
{
    return ExistingSinWindow(sinIndex) != nullptr;
}

// Overwrites any earlier window for that sin without deleting it, since QPointer does not own its
// object; passing null forgets the window.
void KeepSinWindow(int sinIndex, SinWindow *window)
{
    if (ValidIndex(sinIndex))
        Instances()[size_t(sinIndex)] = window;
}
