// Building the main window's controls from tables of names and places.

#include "ui/main/main_window.h"

#include "core/shim_catalogue.h"
#include "ui/kit/clickable_picture.h"
#include "ui/kit/drop_down.h"
#include "ui/kit/label_fit.h"
#include "ui/kit/window_style.h"
#include "ui/kit/masked_field.h"
#include "ui/kit/pictures.h"
#include "ui/kit/radio_group.h"
#include "ui/main/main_window_slot_controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace korvane {

namespace {

// A position in pixels inside the parent widget, as given to move or setGeometry.
struct Place {
    int x;
    int y;
};

struct Size {
    int width;
    int height;
};

// Places inside a cylinder's input group of the three input controls of its
// four valves, by k = 1 exhaust I, 2 exhaust II, 3 intake I, 4 intake II.
struct InputPlaces {
    Place measuredField;
    Place shimNumberSelector;
    Place thicknessField;
};
constexpr std::array<InputPlaces, 4> kInputPlaces{{
    {{24, 47}, {24, 86}, {24, 126}},
    {{120, 47}, {118, 86}, {118, 126}},
    {{24, 188}, {24, 228}, {25, 267}},
    {{120, 188}, {120, 228}, {118, 267}},
}};
constexpr Size kMeasuredFieldSize{34, 21};
constexpr Size kShimNumberSelectorSize{49, 21};
constexpr Size kThicknessFieldSize{39, 21};

// Places inside a results group of the four value labels of each valve, by k.
struct ResultPlaces {
    Place deviation;
    Place installed;
    Place recommended;
    Place deviationAfter;
};
// Indexed by k - 1, the same way as kInputPlaces. Each result row stands at about the height of
// its caption in kResultCaptionPlaces.
constexpr std::array<ResultPlaces, 4> kResultPlaces{{
    {{31, 34}, {32, 65}, {32, 94}, {33, 122}},
    {{119, 34}, {120, 65}, {120, 94}, {121, 122}},
    {{31, 170}, {32, 206}, {32, 238}, {33, 266}},
    {{119, 170}, {120, 206}, {120, 238}, {121, 266}},
}};

// Caption places, in the order of InputCaptionNames and ResultCaptionNames.
constexpr std::array<Place, 8> kInputCaptionPlaces{
    {{72, 15}, {37, 31}, {26, 71}, {29, 110}, {72, 151}, {37, 172}, {28, 211}, {29, 251}}};
// Element i places the caption named by element i of the resultCaptions array built in
// BuildCylinderGroups, so the two orders must change together.
constexpr std::array<Place, 8> kResultCaptionPlaces{
    {{22, 21}, {24, 51}, {24, 79}, {21, 109}, {22, 154}, {24, 190}, {24, 222}, {24, 253}}};

// The fixed "I", "II" and "mm" labels of every input group.
struct FixedLabel {
    const char* text;
    Place place;
    bool bold;
};
// Every input group gets all twelve of these labels. They are made without an object name.
constexpr std::array<FixedLabel, 12> kInputFixedLabels{{
    {"I", {49, 16}, true},
    {"II", {137, 16}, true},
    {"mm", {65, 50}, false},
    {"mm", {155, 50}, false},
    {"mm", {70, 129}, false},
    {"mm", {160, 129}, false},
    {"I", {49, 157}, true},
    {"II", {137, 157}, true},
    {"mm", {65, 191}, false},
    {"mm", {155, 191}, false},
    {"mm", {70, 270}, false},
    {"mm", {160, 270}, false},
}};

// Group places by cylinder - 1; each results group stands under its input group.
constexpr std::array<int, 4> kCylinderGroupLeft{8, 227, 446, 665};
// Each input group runs from y 88 to 88 + 297 = 385, which is kResultGroupTop, so the results
// group starts exactly where it ends. Group lefts step by 219: 213 of width plus a gap of 6.
constexpr int kInputGroupTop = 88;
constexpr Size kInputGroupSize{213, 297};
constexpr int kResultGroupTop = 385;
// The fourth results group is one pixel wider: 665 + 214 = 879, the same right edge as the
// settings group (9 + 870).
constexpr std::array<int, 4> kResultGroupWidth{213, 213, 213, 214};
constexpr int kResultGroupHeight = 289;

// Logos by Brand value: their control names and picture sizes.
struct LogoPlace {
    const char* objectName;
    Size size;
};
// Indexed by static_cast of a Brand value, so the rows must follow the Brand enumeration's order,
// not the order of the image names.
constexpr std::array<LogoPlace, kBrandCount> kLogos{{
    {"Image1", {217, 40}}, // Honda
    {"Image2", {217, 49}}, // Yamaha
    {"Image4", {122, 74}}, // Kawasaki
    {"Image3", {114, 75}}, // Suzuki
}};
// All logos share one place and lie on top of each other. BuildSettingsGroup shows only the Honda
// one, and the two flags likewise share kFlagPlace.
constexpr Place kLogoPlace{653, 6};
constexpr Place kFlagPlace{835, 60};

// The font is set before FitToText, so the label is sized for the font it is drawn in. A null
// objectName leaves the label unnamed. Captions are made with empty text and get their words
// later, by object name.
QLabel* MakeLabel(QWidget* parent, const char* objectName, const QString& text, Place place, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    if (objectName)
        label->setObjectName(objectName);
    label->setFont(font);
    label->move(place.x, place.y);
    FitToText(label);
    return label;
}

// The pattern is MaskedField's input mask, for example "9.99" for a two-decimal value. The start
// text is set last, after the font and geometry.
MaskedField* MakeField(QWidget* parent, const char* objectName, const char* pattern, const QString& text,
                       Place place, Size size)
{
    auto* field = new MaskedField(pattern, parent);
    field->setObjectName(objectName);
    field->setFont(BoldWindowFont());
    field->setGeometry(place.x, place.y, size.width, size.height);
    field->setFieldText(text);
    return field;
}

QGroupBox* MakeGroup(QWidget* parent, const char* objectName, Place place, Size size)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(objectName);
    group->setStyle(GroupBoxStyle());
    group->setFont(GroupCaptionFont());
    group->setGeometry(place.x, place.y, size.width, size.height);
    return group;
}

// The items are set before the index, so itemIndex refers to the new items. An empty item list
// with -1 leaves nothing selected.
RadioGroup* MakeRadioGroup(QWidget* parent, const char* objectName, int columns, Place place, Size size,
                           const QStringList& items, int itemIndex)
{
    auto* group = new RadioGroup(columns, parent);
    group->setObjectName(objectName);
    group->setStyle(GroupBoxStyle());
    group->setFont(WindowFont());
    group->setGeometry(place.x, place.y, size.width, size.height);
    group->setItems(items);
    group->setItemIndex(itemIndex);
    return group;
}

// The picture is passed as a function that produces the pixmap, not as a pixmap. Scaled contents
// stretch it to size, so the sizes in kLogos set how each logo looks.
ClickablePicture* MakePicture(QWidget* parent, const char* objectName, std::function<QPixmap()> picture,
                              Place place, Size size, Qt::CursorShape cursor)
{
    auto* image = new ClickablePicture(parent);
    image->setObjectName(objectName);
    image->setGeometry(place.x, place.y, size.width, size.height);
    image->setPictureSource(std::move(picture));
    image->setScaledContents(true);
    image->setCursor(cursor);
    return image;
}

// The edit part and the open list take the drop-down's font. A drop-down that
// has the font from its group already is left alone: a change of font makes Qt
// build the open list's window at once instead of when it is first opened.
void SetDropDownFont(DropDown* dropDown, const QFont& font)
{
    if (dropDown->font() != font)
        dropDown->setFont(font);
}

// The blank item always comes first, so item i (from 1 on) is selectorNumbers[i - 1]. For example,
// if the first catalogue number is 120, item 1 reads "120".
QStringList SelectorItems(const CatalogueEntry& entry)
{
    QStringList items{QString::fromLatin1(kBlankItem)};
    for (const ShimNumber number : entry.selectorNumbers)
        items << QString::number(number);
    return items;
}

} // namespace

// Every control stored in a member here is read later by InputsShown, WatchInputs and
// ApplyTabOrder. Labels with an object name start empty and are captioned by ApplyLanguage.
void TForm1::BuildSettingsGroup()
{
    settingsGroup_ = MakeGroup(this, "GroupBox1", {9, 8}, {870, 81});
    QWidget* group = settingsGroup_;

    MakeLabel(group, "Label1", {}, {9, 19}, WindowFont());
    nominalExhaustField_ = MakeField(group, "MaskEdit1", "9.99", "0.20", {97, 18}, {37, 21});
    MakeLabel(group, "Label47", QString::fromUtf8("±0.0"), {137, 21}, BoldWindowFont());
    // The single digit follows the bold "±0.0" label, so with the default 3 the row reads ±0.03.
    toleranceExhaustField_ = MakeField(group, "MaskEdit5", "9", "3", {165, 18}, {16, 21});
    MakeLabel(group, "Label2", {}, {9, 44}, WindowFont());
    nominalIntakeField_ = MakeField(group, "MaskEdit2", "9.99", "0.15", {97, 42}, {37, 21});
    MakeLabel(group, "Label48", QString::fromUtf8("±0.0"), {137, 45}, BoldWindowFont());
    toleranceIntakeField_ = MakeField(group, "MaskEdit7", "9", "3", {165, 42}, {16, 21});

    // Its items come from the interface language.
    selectionModeGroup_ = MakeRadioGroup(group, "RadioGroup1", 1, {191, 9}, {153, 66}, {}, -1);

    allNewBox_ = new QCheckBox(group);
    allNewBox_->setObjectName("CheckBox1");
    allNewBox_->setFont(WindowFont());
    allNewBox_->setGeometry(347, 13, 89, 16);

    // Three columns hold the items "1", "2" and "4". Index 2 picks "4" at start.
    cylinderGroup_ = MakeRadioGroup(group, "RadioGroup2", 3, {347, 34}, {115, 41}, {"1", "2", "4"}, 2);

    MakeLabel(group, "Label181", {}, {474, 12}, WindowFont());
    brandSelector_ = new DropDown(group);
    brandSelector_->setObjectName("ComboBox17");
    SetDropDownFont(brandSelector_, BrandSelectorFont());
    brandSelector_->setGeometry(518, 9, 132, 21);
    // InputsShown casts the selected index straight to Brand, so this list must keep the Brand
    // enumeration's order.
    brandSelector_->refill({"Honda", "Yamaha", "Kawasaki", "Suzuki"});
    brandSelector_->selectItem(static_cast<int>(Brand::Honda));

    // The designed texts, replaced by the brand's own at the first pick of a brand.
    shimSizeGroup_ = MakeRadioGroup(group, "RadioGroup3", 4, {465, 34}, {184, 41}, {"7.48 ", "9.48 ", "25"}, 0);

    for (int brand = 0; brand < kBrandCount; ++brand) {
        const LogoPlace& logo = kLogos[static_cast<std::size_t>(brand)];
        // The lambda captures brand by value, so each picture builds its own brand's logo whenever
        // its source is asked for.
        auto* image = MakePicture(group, logo.objectName, [brand] { return BrandLogo(static_cast<Brand>(brand)); },
                                  kLogoPlace, logo.size, Qt::WhatsThisCursor);
        image->setVisible(brand == static_cast<int>(Brand::Honda));
        logos_[static_cast<std::size_t>(brand)] = image;
    }
    // The Russian flag starts hidden and the English one shown. In SwitchLanguage's terms, that is
    // the state with Russian in force.
    russianFlag_ = MakePicture(group, "Image5", RussianFlag, kFlagPlace, {34, 19}, Qt::PointingHandCursor);
    russianFlag_->hide();
    englishFlag_ = MakePicture(group, "Image6", EnglishFlag, kFlagPlace, {35, 20}, Qt::PointingHandCursor);
}

// Builds the two groups of each cylinder, their captions and fixed labels, and each valve's seven
// controls into slots_. The selector list is made once, from CatalogueFor(Brand::Honda, 0), and
// only the selector built without a shared list takes it.
void TForm1::BuildCylinderGroups()
{
    const QStringList selectorItems = SelectorItems(CatalogueFor(Brand::Honda, 0));

    for (int cylinder = 1; cylinder <= 4; ++cylinder) {
        const CylinderGroupNames& names = CylinderGroupNamesOf(cylinder);
        // The index is cylinder - 1 because cylinders count from 1 here, while the tables count
        // from 0.
        const int left = kCylinderGroupLeft[static_cast<std::size_t>(cylinder - 1)];
        QGroupBox* inputGroup = MakeGroup(this, names.inputGroup, {left, kInputGroupTop}, kInputGroupSize);
        QGroupBox* resultGroup =
            MakeGroup(this, names.resultGroup, {left, kResultGroupTop},
                      {kResultGroupWidth[static_cast<std::size_t>(cylinder - 1)], kResultGroupHeight});
        inputGroups_[static_cast<std::size_t>(cylinder - 1)] = inputGroup;
        resultGroups_[static_cast<std::size_t>(cylinder - 1)] = resultGroup;

        const InputCaptionNames& in = names.inputCaptions;
        // Element i goes to kInputCaptionPlaces[i], so this order must stay the one those places
        // were laid for.
        const std::array<const char*, 8> inputCaptions{in.exhaustHeader, in.exhaustMeasured, in.exhaustInstalled,
                                                       in.exhaustThickness, in.intakeHeader, in.intakeMeasured,
                                                       in.intakeInstalled, in.intakeThickness};
        for (std::size_t i = 0; i < inputCaptions.size(); ++i)
            MakeLabel(inputGroup, inputCaptions[i], {}, kInputCaptionPlaces[i], WindowFont());
        for (const FixedLabel& fixed : kInputFixedLabels)
            MakeLabel(inputGroup, nullptr, QString::fromLatin1(fixed.text), fixed.place,
                      fixed.bold ? BoldWindowFont() : WindowFont());

        const ResultCaptionNames& out = names.resultCaptions;
        const std::array<const char*, 8> resultCaptions{
            out.exhaustDeviation, out.exhaustInstalled, out.exhaustToInstall, out.exhaustAfterChange,
            out.intakeDeviation,  out.intakeInstalled,  out.intakeToInstall,  out.intakeAfterChange};
        for (std::size_t i = 0; i < resultCaptions.size(); ++i)
            MakeLabel(resultGroup, resultCaptions[i], {}, kResultCaptionPlaces[i], WindowFont());

        for (int k = 1; k <= 4; ++k) {
            const int slot = SlotOf(cylinder, k);
            const SlotControlNames& slotNames = SlotControlNamesOf(slot);
            const InputPlaces& inPlace = kInputPlaces[static_cast<std::size_t>(k - 1)];
            const ResultPlaces& outPlace = kResultPlaces[static_cast<std::size_t>(k - 1)];
            SlotControls& controls = slots_[slot];

            // The measured field and the thickness field start from the texts held in
            // valveSet_.inputs for the same slot.
            controls.measuredField =
                MakeField(inputGroup, slotNames.measuredField, "9.99",
                          QString::fromStdString(valveSet_.inputs[slot].measuredText), inPlace.measuredField,
                          kMeasuredFieldSize);

            // The sixteen always offer the same numbers: one list between them.
            DropDown* const first = slots_[1].shimNumberSelector;
            // Until slot 1's selector exists, a fresh drop-down is made and filled. Every later
            // selector is built from slot 1's and skips the refill.
            auto* selector = first ? new DropDown(*first, inputGroup) : new DropDown(inputGroup);
            selector->setObjectName(slotNames.shimNumberSelector);
            SetDropDownFont(selector, BoldWindowFont());
            selector->setGeometry(inPlace.shimNumberSelector.x, inPlace.shimNumberSelector.y,
                                  kShimNumberSelectorSize.width, kShimNumberSelectorSize.height);
            if (!first)
                selector->refill(selectorItems);
            // Index 0 would be the blank item, which alone unlocks the thickness field, so
            // starting on item 1 keeps that field locked.
            selector->selectItem(1); // "120", the first shim of the catalogue
            controls.shimNumberSelector = selector;

            // Reached with the mouse only, and only while the selector shows the blank item.
            controls.thicknessField = MakeField(inputGroup, slotNames.thicknessField, "9.999",
                                                QString::fromStdString(valveSet_.inputs[slot].thicknessText),
                                                inPlace.thicknessField, kThicknessFieldSize);
            // The thickness field is also left out of ApplyTabOrder's chain, so Tab never reaches
            // it.
            controls.thicknessField->setFocusPolicy(Qt::ClickFocus);
            controls.thicknessField->setEnabled(false);

            // The placeholders "-.--" and "---" stand until a recalculation fills them. FitToText
            // sizes each label for its placeholder in the bold font.
            controls.deviationLabel =
                MakeLabel(resultGroup, slotNames.deviationLabel, "-.--", outPlace.deviation, BoldWindowFont());
            controls.installedLabel =
                MakeLabel(resultGroup, slotNames.installedLabel, "---", outPlace.installed, BoldWindowFont());
            controls.recommendedLabel =
                MakeLabel(resultGroup, slotNames.recommendedLabel, "---", outPlace.recommended, BoldWindowFont());
            controls.deviationAfterLabel = MakeLabel(resultGroup, slotNames.deviationAfterLabel, "-.--",
                                                     outPlace.deviationAfter, BoldWindowFont());
        }
    }
}

// All of these buttons are made without text and captioned by object name. The shim-set controls
// are built last. ApplyTabOrder also uses shimSetsButton_ and blankSheetButton_, which this
// function does not create itself.
void TForm1::BuildButtons()
{
    recalculateButton_ = new QPushButton(this);
    recalculateButton_->setObjectName("Button1");
    recalculateButton_->setGeometry(390, 680, 89, 21);
    selectionButton_ = new QPushButton(this);
    selectionButton_->setObjectName("Button2");
    selectionButton_->setGeometry(489, 680, 129, 21);
    // No selection can be built before the first recalculation.
    selectionButton_->setEnabled(false);

    openJobButton_ = new QPushButton(this);
    openJobButton_->setObjectName("OpenJobButton");
    openJobButton_->setGeometry(8, 680, 89, 21);
    saveJobButton_ = new QPushButton(this);
    saveJobButton_->setObjectName("SaveJobButton");
    saveJobButton_->setGeometry(101, 680, 89, 21);
    logbookButton_ = new QPushButton(this);
    logbookButton_->setObjectName("LogbookButton");
    logbookButton_->setGeometry(799, 680, 80, 21);
    phoneButton_ = new QPushButton(this);
    phoneButton_->setObjectName("PhoneButton");
    phoneButton_->setGeometry(715, 680, 80, 21);
    BuildShimSetControls();
}

// Settings, then the cylinder groups 1 to 4, then the two buttons. The
// radio groups' buttons are made anew when their items change, so the order
// is laid again after every refill.
void TForm1::ApplyTabOrder()
{
    std::vector<QWidget*> order{nominalExhaustField_, toleranceExhaustField_, nominalIntakeField_,
                                toleranceIntakeField_};
    // Adds one entry per current item, so the count follows the latest setItems. With the designed
    // items, that is 2 selection-mode, 3 cylinder and 3 shim-size buttons.
    const auto addButtons = [&order](RadioGroup* group) {
        for (int i = 0; i < static_cast<int>(group->items().size()); ++i)
            order.push_back(group->button(i));
    };
    addButtons(selectionModeGroup_);
    order.push_back(allNewBox_);
    addButtons(cylinderGroup_);
    order.push_back(brandSelector_);
    addButtons(shimSizeGroup_);
    for (int cylinder = 1; cylinder <= 4; ++cylinder) {
        // Exhaust first (k = 1), then intake (k = 3). Within each pair, both measured fields come
        // before both selectors, and valveOne + 1 is taken as the pair's second valve.
        for (const int k : {1, 3}) {
            const int valveOne = SlotOf(cylinder, k);
            order.push_back(slots_[valveOne].measuredField);
            order.push_back(slots_[valveOne + 1].measuredField);
            order.push_back(slots_[valveOne].shimNumberSelector);
            order.push_back(slots_[valveOne + 1].shimNumberSelector);
        }
    }
    order.push_back(recalculateButton_);
    order.push_back(selectionButton_);
    // Before the file buttons, so that the blank sheet's stays the last.
    order.push_back(shimSetsButton_);
    order.push_back(phoneButton_);
    order.push_back(openJobButton_);
    order.push_back(saveJobButton_);
    order.push_back(logbookButton_);
    order.push_back(blankSheetButton_);

    // Chains neighbours two at a time: (a, b), (b, c), and so on. With n entries, that makes n - 1
    // calls, and the last entry's successor is left to Qt.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

} // namespace korvane
