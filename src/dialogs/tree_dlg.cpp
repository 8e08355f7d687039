#include "dialogs/tree_dlg.h"

#include "dialogs/tree_dlg_inhalt.h"
#include "model/fehler.h"
#include "model/texte.h"
#include "model/turnier.h"
#include "model/turnier_kopie.h"
#include "qtbasis/dlg_hilfen.h"
#include "qtbasis/qt_text.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

constexpr int ID_BAUM = 1159;

// A tree whose long lines wrap at its width. The view asks each row's
// height of its delegate; after a resize the rows are laid out anew.
class UmbruchBaum : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QTreeWidget::resizeEvent(e);
        scheduleDelayedItemsLayout();
    }
};

class UmbruchDelegate : public QStyledItemDelegate {
public:
    UmbruchDelegate(QTreeView* baum) : QStyledItemDelegate(baum), baum_(baum) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize normal = QStyledItemDelegate::sizeHint(option, index);
        int tiefe = baum_->rootIsDecorated() ? 1 : 0;
        for (QModelIndex p = index.parent(); p.isValid(); p = p.parent()) ++tiefe;
        const int rand = 2 * (baum_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, baum_) + 1);
        const int breite = baum_->viewport()->width() - baum_->indentation() * tiefe - rand;
        if (breite <= 0) return normal;
        const QRect r = option.fontMetrics.boundingRect(QRect(0, 0, breite, 1 << 20), Qt::TextWordWrap,
                                                        index.data(Qt::DisplayRole).toString());
        if (r.height() <= option.fontMetrics.height()) return normal;
        // A paragraph of several lines keeps a little distance to the next.
        return QSize(normal.width(), r.height() + normal.height() - option.fontMetrics.height() + 4);
    }

private:
    QTreeView* baum_;
};

} // namespace

TreeDlg::TreeDlg(const Turnier* t, int modus, QWidget* eltern) : QDialog(eltern), modus_(modus)
{
    int fehler = KEIN_FEHLER;
    kopie_ = t ? turnier_kopie(*t, fehler) : turnier_neu(fehler);
    if (!kopie_) throw std::bad_alloc();
    inhalt_ = std::make_unique<TreeDlgInhalt>();

    setObjectName(QStringLiteral("TreeDlg"));
    auto* baum = new UmbruchBaum(this);
    baum->setObjectName(dlg_objektname(ID_BAUM));
    baum->setColumnCount(1);
    baum->header()->hide();
    baum->setRootIsDecorated(true);
    baum->setSelectionMode(QAbstractItemView::SingleSelection);
    baum->setDragEnabled(false);
    // The help paragraphs are long: they wrap at the tree's width.
    baum->setWordWrap(true);
    baum->setUniformRowHeights(false);
    baum->setItemDelegate(new UmbruchDelegate(baum));
    baum->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    baum->header()->setSectionResizeMode(QHeaderView::Stretch);
    baum->header()->setStretchLastSection(true);

    QDialogButtonBox* knoepfe = dlg_ok_abbrechen_knoepfe(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(baum);
    layout->addWidget(knoepfe);
    dlg_show(this, 2, 0);
    dlg_enable(this, 2, 0);
    dlg_groesse_setzen(this, 446, 210);

    inhalt_->aufbauen(*kopie_, modus_);
    setWindowTitle(aus_cp1252(inhalt_->titel()));
    std::vector<QTreeWidgetItem*> items;
    for (const TreeDlgInhalt::Eintrag& e : inhalt_->eintraege()) {
        const int nr = static_cast<int>(items.size());
        auto* item = e.eltern == TreeDlgInhalt::WURZEL
                         ? new QTreeWidgetItem(baum)
                         : new QTreeWidgetItem(items[static_cast<std::size_t>(e.eltern)]);
        item->setText(0, aus_cp1252(inhalt_->text(nr)));
        items.push_back(item);
    }
    // Expanded once all children are in, so each shows its subtree.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (inhalt_->eintraege()[i].aufgeklappt) items[i]->setExpanded(true);
    if (inhalt_->sichtbar() >= 0) baum->scrollToItem(items[static_cast<std::size_t>(inhalt_->sichtbar())]);
}

TreeDlg::~TreeDlg() = default;

int TreeDlg_ausfuehren(const Turnier* t, int modus, QWidget* eltern)
{
    std::unique_ptr<TreeDlg> dlg;
    try {
        dlg = std::make_unique<TreeDlg>(t, modus, eltern);
    } catch (const std::bad_alloc&) {
        meldung_mit_parametern(txt::KEIN_SPEICHER);
        return 0;
    }
    dlg->exec();
    return 0;
}
