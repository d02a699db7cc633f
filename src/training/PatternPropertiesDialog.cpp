/*
 * Shows and changes the name and style of one or more patterns at once. Loading folds the items'
 * flags and positions into three-state boxes, where the mixed state means that the items differ.
 * Saving applies the boxes to a copy of the items as opened, adds the typed name when a single
 * pattern is selected, and passes to the cache the items that came out different. The opened
 * items, the edited items and the selected rows run in parallel, so one index serves all three.
 */
#include "training/PatternPropertiesDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/corvix/Errors.h"
#include "training/PatternNames.h"

namespace Draveth {
namespace {

constexpr Cvx::CMessage MSG_DV_USER_PATTERN_MULTIPLE_SELECTION{"MSG_DV_USER_PATTERN_MULTIPLE_SELECTION"};
// Bold is held as a pair of bits. Both are cleared before one is set, so that an item never ends
// up with the two together.
constexpr uint16_t WeightBits = RVS_Bold | RVS_NotBold;

// Compares each further item with the first and stops at the first difference: true, true, false
// gives Mixed. A single item therefore never gives Mixed, and an empty span is not allowed, as
// there is no first item to compare with.
template <class Has>
TriState StateOf(std::span<const CTrainingItem> items, Has has) {
    CVX_ASSERT(!items.empty());
    const bool first = has(items.front());
    for (const CTrainingItem& item : items.subspan(1))
        if (has(item) != first)
            return TriState::Mixed;
    return first ? TriState::Checked : TriState::Unchecked;
}

// Decides whether a save has anything to pass on. The letters and the whole style word are
// compared besides the reading, so a change of italic or bold alone is enough to count.
bool IsSameItem(const CTrainingItem& a, const CTrainingItem& b) {
    return a.IsSameReading(b) && a.letters == b.letters && a.styleFlags == b.styleFlags;
}

}  // namespace

TriState FlagState(std::span<const CTrainingItem> items, uint16_t mask) {
    return StateOf(items, [&](const CTrainingItem& item) { return (item.styleFlags & mask) != 0; });
}

TriState PositionState(std::span<const CTrainingItem> items, PositionMark mark) {
    return StateOf(items, [&](const CTrainingItem& item) { return item.scriptPosition == mark; });
}

void ApplyItalic(std::span<CTrainingItem> items, TriState state) {
    for (CTrainingItem& item : items)
        if (state != TriState::Mixed)
            item.styleFlags = static_cast<uint32_t>(state == TriState::Checked ? item.styleFlags | RVS_Italic
                                                                               : item.styleFlags & ~RVS_Italic);
}

// Mixed leaves every item's weight as it was. Otherwise each item gets an explicit weight:
// unchecking sets RVS_NotBold also on an item that had neither bit.
void ApplyBold(std::span<CTrainingItem> items, TriState state) {
    for (CTrainingItem& item : items)
        if (state != TriState::Mixed)
            item.styleFlags = static_cast<uint32_t>((item.styleFlags & ~WeightBits) |
                                                    (state == TriState::Checked ? RVS_Bold : RVS_NotBold));
}

// A checked box wins for all items. An unchecked one only removes its own mark, and a mixed one
// removes nothing. For example, with one subscript and one superscript item both boxes start
// mixed; clearing Subscript alone turns the first item to None and leaves the second superscript.
void ApplyPosition(std::span<CTrainingItem> items, TriState subscript, TriState superscript) {
    CVX_ASSERT(!(subscript == TriState::Checked && superscript == TriState::Checked));
    for (CTrainingItem& item : items) {
        if (subscript == TriState::Checked)
            item.scriptPosition = PositionMark::Subscript;
        else if (superscript == TriState::Checked)
            item.scriptPosition = PositionMark::Superscript;
        else if (subscript == TriState::Unchecked && item.scriptPosition == PositionMark::Subscript)
            item.scriptPosition = PositionMark::None;
        else if (superscript == TriState::Unchecked && item.scriptPosition == PositionMark::Superscript)
            item.scriptPosition = PositionMark::None;
    }
}

// A three-state box goes from unchecked to checked, then mixed, then unchecked again. Qt's own
// order would go from unchecked to mixed first.
void CStyleCheckBox::nextCheckState() {
    if (!isTristate())
        return QCheckBox::nextCheckState();
    setCheckState(checkState() == Qt::Unchecked ? Qt::Checked
                  : checkState() == Qt::Checked ? Qt::PartiallyChecked
                                                : Qt::Unchecked);
}

// The third state is switched on only for items that differ. Where they agree, the user cannot
// click the box into Mixed, which would have no meaning there.
void SetTriState(QCheckBox& box, TriState state) {
    if (state == TriState::Mixed)
        box.setTristate(true);
    box.setCheckState(state == TriState::Mixed     ? Qt::PartiallyChecked
                      : state == TriState::Checked ? Qt::Checked
                                                   : Qt::Unchecked);
}

TriState GetTriState(const QCheckBox& box) {
    switch (box.checkState()) {
        case Qt::Checked:
            return TriState::Checked;
        case Qt::PartiallyChecked:
            return TriState::Mixed;
        default:
            return TriState::Unchecked;
    }
}

CPatternPropertiesDialog::CPatternPropertiesDialog(CCache& patterns, std::vector<const CPatternsListItem*> chosen,
                                                   const QString& fontName, int fontSize, QWidget* parent)
    : CDialogExt("REC_IDD_USER_PATTERN_PROPERTIES", parent),
      patterns(patterns),
      selected(std::move(chosen)),
      image(new QLabel(this)),
      name(new CPatternNameControl(this)),
      nameBuddy(new QLabel(tr("&Name:"), this)),
      symbolButton(new QPushButton(tr("S&ymbol…"), this)),
      subscript(new CStyleCheckBox(tr("Su&bscript"), this)),
      superscript(new CStyleCheckBox(tr("Su&perscript"), this)),
      italic(new CStyleCheckBox(tr("&Italic"), this)),
      bold(new CStyleCheckBox(tr("B&old"), this)) {
    CVX_ASSERT(!selected.empty());
    // One entry for each row, in the order of the rows; saving relies on this when it pairs items
    // with patterns by index.
    for (const CPatternsListItem* row : selected)
        opened.push_back(ItemWithShownLetters(*row));
    items = opened;
    setWindowTitle(selected.size() == 1 ? tr("Pattern properties")
                                        : tr("Properties of %n patterns", "", int(selected.size())));
    image->setObjectName("3517");
    nameBuddy->setObjectName("3504");
    static_cast<QLabel*>(nameBuddy)->setBuddy(name);
    symbolButton->setObjectName("3520");
    subscript->setObjectName("3511");
    superscript->setObjectName("3512");
    italic->setObjectName("3513");
    bold->setObjectName("3515");
    image->setFixedSize(128, 128);
    image->setFrameShape(QFrame::StyledPanel);
    image->setAlignment(Qt::AlignCenter);
    image->setWordWrap(true);
    if (selected.size() == 1) {
        picture = PatternBitmap(*selected.front()->pattern, ClientSizeOf(*image));
        image->setPixmap(QPixmap::fromImage(picture.Image()));
    } else {
        image->setText(QString::fromStdString(MSG_DV_USER_PATTERN_MULTIPLE_SELECTION.Text()));
    }
    name->SetBuddies(nameBuddy, symbolButton);
    if (!fontName.isEmpty())
        name->SetFont(fontName, fontSize);
    // A name belongs to one pattern, so with several selected the field, its label and the symbol
    // button are disabled and only the style can be changed.
    for (QWidget* control : {static_cast<QWidget*>(name), nameBuddy, static_cast<QWidget*>(symbolButton)})
        control->setEnabled(selected.size() == 1);

    QDialogButtonBox* buttons = MakeOkCancel();
    // Checking one position clears the other, which keeps the assertion in ApplyPosition true. Qt
    // sends clicked only for the user's action, not for setCheckState, so the two handlers do not
    // set each other off.
    connect(subscript, &QCheckBox::clicked, this, [this] {
        if (subscript->checkState() == Qt::Checked)
            superscript->setCheckState(Qt::Unchecked);
    });
    connect(superscript, &QCheckBox::clicked, this, [this] {
        if (superscript->checkState() == Qt::Checked)
            subscript->setCheckState(Qt::Unchecked);
    });
    connect(symbolButton, &QPushButton::clicked, this, [this] { OnInsertSymbol(); });

    auto* layout = new QGridLayout(this);
    layout->addWidget(image, 0, 0, 5, 1);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameBuddy);
    nameRow->addWidget(name, 1);
    nameRow->addWidget(symbolButton);
    layout->addLayout(nameRow, 0, 1, 1, 2);
    layout->addWidget(bold, 1, 1);
    layout->addWidget(italic, 2, 1);
    layout->addWidget(subscript, 1, 2);
    layout->addWidget(superscript, 2, 2);
    layout->setRowStretch(4, 1);
    layout->addWidget(buttons, 5, 0, 1, 3);
    Initialize();
}

void CPatternPropertiesDialog::DoDataExchangeExt(CDataExchangeExt& exchange) {
    if (exchange.mode == Exchange::Validate)
        return;
    if (exchange.mode == Exchange::Load) {
        SetTriState(*italic, FlagState(items, RVS_Italic));
        SetTriState(*bold, FlagState(items, RVS_Bold));
        const TriState sub = PositionState(items, PositionMark::Subscript);
        const TriState sup = PositionState(items, PositionMark::Superscript);
        CVX_ASSERT(!(sub == TriState::Checked && sup == TriState::Checked));
        SetTriState(*subscript, sub);
        SetTriState(*superscript, sup);
        if (selected.size() == 1)
            name->setText(QString::fromStdU16String(selected.front()->text));
        return;
    }
    // Each save starts again from the items as they were opened, and is compared with them, so that a save that failed
    // earlier leaves no trace. Compared with the items as a failed save left them, a change would be lost: tick Italic,
    // clear the name and press OK, which is refused; type the name back and press OK again: the items already held
    // italic, so the pattern would never be changed to it.
    std::vector<CTrainingItem> saved = opened;
    // The style goes in before the name, because TextToTrainingItem reads the italic flag to
    // choose between a standard grapheme and the user's own.
    ApplyItalic(saved, GetTriState(*italic));
    ApplyBold(saved, GetTriState(*bold));
    ApplyPosition(saved, GetTriState(*subscript), GetTriState(*superscript));
    bool isRenamed = false;
    if (selected.size() == 1) {
        exchange.PrepareCtrl(3503, false);
        const std::u16string text = name->text().toStdU16String();
        // The empty name is dealt with first, since TextToTrainingItem asserts that its text is
        // not empty.
        if (text.empty())
            exchange.Refuse();
        // A name left as it was shown is not converted again, so the item keeps its grapheme even
        // when its style changes.
        if (text != selected.front()->text) {
            if (!TextToTrainingItem(text, saved.front()))
                exchange.Refuse();
            // An accepted new name counts as a change even where its letters are those of the old one.
            isRenamed = true;
        }
    }
    items = saved;
    isChanged = isChanged || isRenamed;
    for (size_t i = 0; i < items.size(); ++i) {
        // The cache hears only of items that differ from their opened state. A rename that yields
        // an equal item sets isChanged above but makes no call here.
        if (!IsSameItem(items[i], opened[i])) {
            patterns.ChangePattern(*selected[i]->pattern, items[i]);
            isChanged = true;
        }
    }
}

void CPatternPropertiesDialog::OnInsertSymbol() {
    InsertSymbolIntoControl(PatternNameCharacters(), *name);
    if (auto* ok = findChild<QPushButton*>("1"))
        ok->setDefault(true);
    // A plain button: Enter presses OK even while the focus stays on this one, as it does when the symbols were
    // cancelled.
    symbolButton->setDefault(false);
    // Clearing the default alone would not last: in a Qt dialog an auto-default button becomes the
    // default again when it gets the focus.
    symbolButton->setAutoDefault(false);
}

}  // namespace Draveth
