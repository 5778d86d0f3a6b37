// The mechanic's shim sets in the main window: listed in the brand selector
// after the four makers, the set's name where a brand's logo would be, its
// one diameter in the size group, and the dialog that keeps them.

#include "ui/main/main_window.h"

#include "job/shim_set_store.h"
#include "ui/kit/drop_down.h"
#include "ui/kit/general_error.h"
#include "ui/kit/clickable_picture.h"
#include "ui/kit/radio_group.h"
#include "ui/kit/window_style.h"
#include "ui/main/main_window_texts.h"
#include "ui/shim_sets/shim_sets_dialog.h"
#include "ui/shim_sets/shim_sets_dialog_texts.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <variant>

namespace korvane {

void TForm1::BuildShimSetControls()
{
    shimSetsButton_ = new QPushButton(this);
    shimSetsButton_->setObjectName("ShimSetsButton");
    shimSetsButton_->setGeometry(622, 680, 89, 21);
    connect(shimSetsButton_, &QPushButton::clicked, this, [this] { RunCommand(this, [this] { OpenShimSetsDialog(); }); });

    // In the logo's place, beside the brand selector.
    shimSetLogo_ = new QLabel(settingsGroup_);
    shimSetLogo_->setObjectName("ShimSetLogo");
    shimSetLogo_->setFont(BoldWindowFont());
    shimSetLogo_->setGeometry(653, 9, 217, 46);
    shimSetLogo_->setAlignment(Qt::AlignCenter);
    shimSetLogo_->setWordWrap(true);
    shimSetLogo_->setFrameShape(QFrame::StyledPanel);
    shimSetLogo_->hide();

    LoadStoredShimSets();
    FillBrandSelector();
}

void TForm1::LoadStoredShimSets()
{
    shimSets_.clear();
    for (const StoredShimSet& stored : LoadShimSets().sets)
        shimSets_.push_back(std::make_shared<const ShimSet>(stored.set));
}

// The makers first, exactly as ever, then the sets; the item shown stays.
void TForm1::FillBrandSelector()
{
    const int item = brandSelector_->selectedItem();
    QStringList items{"Honda", "Yamaha", "Kawasaki", "Suzuki"};
    for (const auto& set : shimSets_)
        items << QString::fromStdString(set->name);
    brandSelector_->refill(items);
    brandSelector_->selectItem(item >= 0 && item < items.size() ? item : static_cast<int>(Brand::Honda));
}

std::shared_ptr<const ShimSet> TForm1::ShimSetOfItem(int item) const
{
    if (item < kBrandCount || item - kBrandCount >= static_cast<int>(shimSets_.size()))
        return nullptr;
    return shimSets_[static_cast<std::size_t>(item - kBrandCount)];
}

// The item of a job's set: the listed set equal to it, else the job's own,
// which for this session takes the place of a listed set of its name (the
// selector tells items by their text) or is added to the list.
int TForm1::ItemOfShimSet(const ShimSet& set)
{
    for (std::size_t i = 0; i < shimSets_.size(); ++i) {
        if (*shimSets_[i] == set)
            return kBrandCount + static_cast<int>(i);
    }
    for (std::size_t i = 0; i < shimSets_.size(); ++i) {
        if (shimSets_[i]->name == set.name) {
            shimSets_[i] = std::make_shared<const ShimSet>(set);
            return kBrandCount + static_cast<int>(i);
        }
    }
    shimSets_.push_back(std::make_shared<const ShimSet>(set));
    FillBrandSelector();
    return kBrandCount + static_cast<int>(shimSets_.size()) - 1;
}

void TForm1::ShowShimSetLook(const ShimSet& set)
{
    for (ClickablePicture* logo : logos_)
        logo->hide();
    shimSetLogo_->setText(QString::fromStdString(set.name));
    shimSetLogo_->show();
    shimSizeGroup_->setItems({QString::fromStdString(set.diameterText)});
    shimSizeGroup_->setItemIndex(0);
    ApplyTabOrder();
}

// A job made with a set that differs from the stored set of its name is
// planned with its own set; the user may keep it under another name.
void TForm1::OfferToStoreJobsShimSet(const ShimSet& set)
{
    const ShimSetShelf shelf = LoadShimSets();
    const StoredShimSet* stored = shelf.Find(set.name);
    if (!stored || stored->set == set)
        return;
    const std::string name = FreeShimSetName(set.name, shelf);
    const QString question = QString::fromUtf8(ShimSetsDialogTextsFor(language()).jobSetDiffers);
    if (QMessageBox::question(this, QStringLiteral("Korvane"),
                              question.arg(QString::fromStdString(set.name), QString::fromStdString(name)))
        != QMessageBox::Yes)
        return;
    ShimSet renamed = set;
    renamed.name = name;
    const auto result = StoreShimSet(renamed, UserShimSetFolder());
    if (const auto* error = std::get_if<JobError>(&result))
        ShowGeneralError(this, QDir::toNativeSeparators(UserShimSetFolder()) + QStringLiteral(": ")
                                   + QString::fromStdString(JobErrorText(*error, language())));
}

void TForm1::OpenShimSetsDialog()
{
    ShimSetsDialog dialog(language(), UserShimSetFolder(), ShippedShimSetFolders(), this);
    if (const auto set = ShimSetOfItem(brandSelector_->selectedItem()))
        dialog.selectSet(set->name);
    dialog.exec();
    if (!dialog.setsChanged())
        return;
    // The stored sets anew; the set shown stays listed (and in force) even
    // when it was changed or deleted, until another is chosen.
    const std::shared_ptr<const ShimSet> keep = ShimSetOfItem(brandSelector_->selectedItem());
    LoadStoredShimSets();
    int item = brandSelector_->selectedItem();
    if (keep) {
        auto same = std::find_if(shimSets_.begin(), shimSets_.end(), [&keep](const auto& set) { return *set == *keep; });
        if (same == shimSets_.end())
            same = shimSets_.insert(shimSets_.end(), keep);
        item = kBrandCount + static_cast<int>(same - shimSets_.begin());
    }
    FillBrandSelector();
    brandSelector_->selectItem(item);
}

} // namespace korvane
