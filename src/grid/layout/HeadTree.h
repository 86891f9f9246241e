// The bands of multi-level titles as a tree: a leaf for each column, and above neighbouring leaves whose captions begin
// alike ("Game|White", "Game|Black") a node for the part that they share. A node owns its children.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QList>
#include <QString>

namespace grid {

class TColumn;

class THeadTreeNode {
public:
    explicit THeadTreeNode(const QString& text, int height = 0, int width = 0)
        : Text(text), Height(height), Width(width) {}
    Q_DISABLE_COPY_MOVE(THeadTreeNode)

    QString Text;
    int Height;
    int Width;
    // Of the line between this band and the next.
    int VLineWidth = 0;
    // Only of leaves.
    TColumn* Column = nullptr;
    bool Vertical = false;

    THeadTreeNode* Host() const { return host_; }
    THeadTreeNode* Child() const { return children_.empty() ? nullptr : children_.front().get(); }
    // After the last sibling comes the first; null for the root.
    THeadTreeNode* Next() const;
    QList<THeadTreeNode*> Children() const;
    // The leaves under this node, or the node itself when it is one.
    QList<const THeadTreeNode*> Leaves() const;
    // The heights of the bands above this one; the root is no band.
    int Top() const;

    // These three throw an Exception for a node that is not in this tree.
    THeadTreeNode& Add(THeadTreeNode& after, const QString& text, int height, int width);
    THeadTreeNode& AddChild(THeadTreeNode& host, const QString& text, int height, int width);
    // Puts a new node over a run of siblings, which lose its height. Throws when `to` does not end such a run.
    THeadTreeNode& Union(THeadTreeNode& from, THeadTreeNode& to, const QString& text, int height);
    void FreeAllChild() { children_.clear(); }
    bool Find(const THeadTreeNode* node) const;
    // Visits the descendants, each before its own children.
    void DoForAllNode(const std::function<void(THeadTreeNode&)>& visit) const;

private:
    void CheckHolds(const THeadTreeNode& node) const;
    size_t Position() const;
    THeadTreeNode& Adopt(size_t position, std::unique_ptr<THeadTreeNode> child);

    THeadTreeNode* host_ = nullptr;
    std::vector<std::unique_ptr<THeadTreeNode>> children_;
};

// Turns the "|" in the texts of a root's children, which are all leaves, into bands.
void UniteBands(THeadTreeNode& root);

// Gives each band the height that it needs, and each leaf the rest down to the foot of the tallest branch. Returns the
// height of that branch.
int FitBandHeights(THeadTreeNode& root, const std::function<int(const THeadTreeNode&)>& need);

}  // namespace grid
