// Brand, shim diameter and cylinder count. A pick in the brand selector only
// changes what the window shows; the stored brand and size, and with them the
// catalogue in force, change when the focus leaves the brand selector or the
// size group.

#include "ui/main/main_window.h"

#include "core/catalogue_fit.h"
#include "core/catalogue_in_force.h"
#include "core/field_rules.h"
#include "core/shim_catalogue.h"
#include "report/plan_listing_words.h"
#include "ui/kit/general_error.h"
#include "ui/kit/clickable_picture.h"
#include "ui/kit/drop_down.h"
#include "ui/kit/masked_field.h"
#include "ui/kit/radio_group.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QStyle>
#include <QToolButton>

#include <utility>

namespace korvane {

void TForm1::ConnectCatalogueSelection()
{
    // A pick runs the click handler first and then the change handler, which
    // re-applies the catalogue of the brand still stored.
    connect(brandSelector_, &DropDown::pickedByUser, this, [this] {
        RunCommand(this, [this] {
            ComboBox17Click();
            ApplyCatalogue();
        });
    });
    connect(brandSelector_, &DropDown::editedByUser, this, [this] { RunCommand(this, [&] { ApplyCatalogue(); }); });
    connect(brandSelector_, &DropDown::focusLeft, this, [this] { RunCommand(this, [&] { ComboBox17Change(); }); });
    // The size group acts when the focus leaves it; a click alone does not.
    connect(shimSizeGroup_, &RadioGroup::focusLeft, this, [this] { RunCommand(this, [&] { ApplyCatalogue(); }); });
    connect(cylinderGroup_, &RadioGroup::itemClicked, this, [this](int item) { RunCommand(this, [&] { RadioGroup2Click(item); }); });

    for (ClickablePicture* logo : logos_)
        connect(logo, &ClickablePicture::clicked, this, [this] { RunCommand(this, [&] { Image1Click(); }); });
    connect(russianFlag_, &ClickablePicture::clicked, this, [this] { RunCommand(this, [&] { Image5Click(); }); });
    connect(englishFlag_, &ClickablePicture::clicked, this, [this] { RunCommand(this, [&] { Image6Click(); }); });
}

// The logo and the diameters of the brand picked; the diameter position
// chosen survives the change (Honda 9.48 becomes Yamaha 9.48).
void TForm1::ComboBox17Click()
{
    const int item = brandSelector_->selectedItem();
    if (item < 0)
        return;
    if (const auto set = ShimSetOfItem(item))
        return ShowShimSetLook(*set);
    ShowBrandLook(static_cast<Brand>(item));
}

void TForm1::ShowBrandLook(Brand brand)
{
    // Back from a shim set, the size group had one item: the first size.
    const int sizeIndex = shimSetLogo_->isHidden() ? shimSizeGroup_->itemIndex() : 0;
    shimSetLogo_->hide();
    for (int shown = 0; shown < kBrandCount; ++shown)
        logos_[static_cast<std::size_t>(shown)]->setVisible(shown == static_cast<int>(brand));
    shimSizeGroup_->setItems({QStringLiteral("7.48"), QStringLiteral("9.48"),
                              QString::fromStdString(CatalogueFor(brand, 2).diameterText)});
    shimSizeGroup_->setItemIndex(sizeIndex);
    ApplyTabOrder();
}

// The brand selector loses the focus: the brand it shows becomes the stored
// brand, Honda when its text names none, and its catalogue comes into force.
void TForm1::ComboBox17Change()
{
    if (!brandSelector_->hasSelectedItem())
        brandSelector_->selectItem(static_cast<int>(Brand::Honda));
    if (auto set = ShimSetOfItem(brandSelector_->selectedItem())) {
        if (shimSetLogo_->isHidden() || shimSetLogo_->text() != QString::fromStdString(set->name))
            ShowShimSetLook(*set);
        valveSet_.settings.shimSet = std::move(set);
        ApplyCatalogue();
        return;
    }
    valveSet_.settings.shimSet.reset();
    const auto brand = static_cast<Brand>(brandSelector_->selectedItem());
    // A brand chosen by typing, or the fallback to Honda, has had no pick to
    // show its logo and diameters; show them now so that the window shows the
    // brand whose catalogue is in force.
    if (logos_[static_cast<std::size_t>(brand)]->isHidden())
        ShowBrandLook(brand);
    valveSet_.settings.brand = brand;
    ApplyCatalogue();
}

// The catalogue of the stored brand and the size shown comes into force.
void TForm1::ApplyCatalogue()
{
    CalcSettings& settings = valveSet_.settings;
    settings.shimSize = settings.shimSet ? 0 : shimSizeGroup_->itemIndex();
    const CatalogueInForce catalogue = CatalogueInForce::Of(settings);
    settings.minThickness = catalogue.MinThickness();
    settings.maxThickness = catalogue.MaxThickness();

    QStringList items{QString::fromLatin1(kBlankItem)};
    for (const ShimNumber number : catalogue.SelectorNumbers())
        items << QString::number(number);
    // The sixteen selectors share one list: refilling one refills them all,
    // keeping each one's text and running none of its rules.
    slots_[1].shimNumberSelector->refill(items);

    const CatalogueInForce from = std::exchange(listedCatalogue_, catalogue);
    std::optional<CatalogueChangeNotice> change;
    if (from.shimSet() || catalogue.shimSet())
        change = CarryShimsToCatalogue(from, catalogue);
    else
        ValidateAllInputs();
    // The catalogue applied again (a pick re-applies the one in force) leaves
    // the notice of the last change as it is.
    if (!(from == catalogue)) {
        catalogueChange_ = std::move(change);
        ShowCatalogueNotice();
    }
    // The catalogue in force is an input of the results.
    NoteInputChange();
}

// A shim the new catalogue lacks, or has at another thickness, is given by
// the thickness it had: the number of a mechanic's set is no maker's, nor
// another set's. Every valve is carried, those of hidden cylinders too; the
// notice counts the valves in use.
std::optional<CatalogueChangeNotice> TForm1::CarryShimsToCatalogue(const CatalogueInForce& from,
                                                                   const CatalogueInForce& to)
{
    CatalogueChangeNotice notice;
    const int inUse = SlotCount(CylinderCountShown());
    for (int slot = 1; slot <= kSlots; ++slot) {
        const SlotControls& controls = slots_[slot];
        SlotInputs inputs;
        inputs.shimNumberText = controls.shimNumberSelector->shownText().toStdString();
        inputs.thicknessText = controls.thicknessField->fieldText().toStdString();
        const CarriedShim carried = CarryToCatalogue(std::move(inputs), from, to);
        controls.shimNumberSelector->setShownText(QString::fromStdString(carried.inputs.shimNumberText));
        // Locks or unlocks the field as a pick would, then the thickness carried.
        ShimNumberSelectorChange(slot);
        controls.thicknessField->setFieldText(QString::fromStdString(carried.inputs.thicknessText));
        if (slot <= inUse) {
            notice.byThickness += carried.byThickness ? 1 : 0;
            notice.held += carried.held ? 1 : 0;
        }
    }
    if (notice.byThickness == 0 && notice.held == 0)
        return std::nullopt;
    if (const ShimSet* set = to.shimSet()) {
        notice.catalogueName = set->name;
        notice.shimSet = true;
    } else {
        notice.catalogueName = std::string(plan_listing_words::kBrandNames.at(static_cast<std::size_t>(to.brand())))
                               + " " + to.DiameterText();
    }
    notice.lowText = BlankRepair(ThicknessText(to.MinThickness()), 5);
    notice.highText = BlankRepair(ThicknessText(to.MaxThickness()), 5);
    return notice;
}

// An information bar over the top of the results (stale after a change of
// catalogue until the next recalculation): no box to interrupt the click
// that moved the focus on, and the changed fields stay in sight.
void TForm1::BuildCatalogueNotice()
{
    catalogueNotice_ = new QFrame(this);
    catalogueNotice_->setObjectName("CatalogueNotice");
    catalogueNotice_->setFrameShape(QFrame::StyledPanel);
    catalogueNotice_->setAutoFillBackground(true);
    QPalette palette = catalogueNotice_->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
    catalogueNotice_->setPalette(palette);

    auto* layout = new QHBoxLayout(catalogueNotice_);
    layout->setContentsMargins(6, 4, 2, 4);
    auto* icon = new QLabel(catalogueNotice_);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    layout->addWidget(icon, 0, Qt::AlignTop);
    catalogueNoticeText_ = new QLabel(catalogueNotice_);
    catalogueNoticeText_->setObjectName("CatalogueNoticeText");
    catalogueNoticeText_->setWordWrap(true);
    layout->addWidget(catalogueNoticeText_, 1);
    catalogueNoticeClose_ = new QToolButton(catalogueNotice_);
    catalogueNoticeClose_->setObjectName("CatalogueNoticeClose");
    catalogueNoticeClose_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    catalogueNoticeClose_->setAutoRaise(true);
    // A click leaves the focus where it is, so no field's rule runs.
    catalogueNoticeClose_->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(catalogueNoticeClose_, 0, Qt::AlignTop);
    connect(catalogueNoticeClose_, &QToolButton::clicked, this, [this] {
        RunCommand(this, [this] {
            catalogueChange_.reset();
            ShowCatalogueNotice();
        });
    });
    catalogueNotice_->hide();
}

// In the interface language; shown again after a switch of language.
void TForm1::ShowCatalogueNotice()
{
    if (!catalogueChange_) {
        catalogueNotice_->hide();
        return;
    }
    catalogueNoticeText_->setText(QString::fromStdString(CatalogueChangeNoticeText(*catalogueChange_, language())));
    catalogueNoticeClose_->setToolTip(QString::fromUtf8(CatalogueNoticeTextsFor(language()).closeHint));
    // As wide as the cylinder groups, as tall as the text needs.
    constexpr int kLeft = 8;
    constexpr int kTop = 398;
    const int barWidth = width() - 2 * kLeft;
    catalogueNotice_->setGeometry(kLeft, kTop, barWidth, catalogueNotice_->heightForWidth(barWidth));
    catalogueNotice_->raise();
    catalogueNotice_->show();
}

// Hidden groups keep their contents; cylinder 1 is always shown.
void TForm1::RadioGroup2Click(int item)
{
    const std::array<bool, 4> inUse{true, item >= 1, item >= 2, item >= 2};
    for (const auto* groups : {&inputGroups_, &resultGroups_}) {
        for (std::size_t cylinder = 1; cylinder < groups->size(); ++cylinder) {
            QGroupBox* group = (*groups)[cylinder];
            group->setEnabled(inUse[cylinder]);
            group->setVisible(inUse[cylinder]);
        }
    }
}

// RadioGroup2's items "1", "2", "4".
int TForm1::CylinderCountShown() const
{
    static constexpr std::array<int, 3> kCylinderCounts{1, 2, 4};
    const int item = cylinderGroup_->itemIndex();
    return item >= 0 && item < 3 ? kCylinderCounts[static_cast<std::size_t>(item)] : 4;
}

} // namespace korvane
