#pragma once
// The detailed-results window: a tree of table names and one result list
// that shows the table of the node clicked, with "Export to Excel" and
// "Close". Modeless, without an owner, one at a time.
#include <QWidget>

#include "model/model.h"

class QPushButton;
class QTreeWidget;

namespace tavrik::ui {

class FrmDetailedResult : public QWidget {
    Q_OBJECT
public:
    explicit FrmDetailedResult(Model& model, QWidget* parent = nullptr);

    Model& model() { return m_; }
    QTreeWidget& TreeView1() { return *tree_; }
    QTreeWidget& lstViewDetailed() { return *list_; }

    // A click on the tree node with this text.
    void NodeClicked(const QString& text);
    // "Export to Excel": the table shown, into a new spreadsheet.
    void ExportToExcel();

    // The list's share of the window's width and height, as designed.
    float WidthRatio() const { return widthRatio_; }
    float HeightRatio() const { return heightRatio_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void FillResultTree();

    Model& m_;
    QTreeWidget* tree_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* close_ = nullptr;
    float widthRatio_ = 1;
    float heightRatio_ = 1;
};

// Opens the window, or brings the open one forward as it is.
FrmDetailedResult* ShowDetailedResults(Model& m);

}  // namespace tavrik::ui
