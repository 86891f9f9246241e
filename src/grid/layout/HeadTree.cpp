#include "grid/layout/HeadTree.h"

#include <algorithm>

#include "platform/core/Exception.h"

namespace grid {

namespace {

constexpr QChar Separator = u'|';
constexpr int UnmeasuredBandHeight = 20;

QString FirstPart(const THeadTreeNode& leaf) {
    return leaf.Text.section(Separator, 0, 0);
}

QString OtherParts(const THeadTreeNode& leaf) {
    return leaf.Text.section(Separator, 1);
}

}  // namespace

size_t THeadTreeNode::Position() const {
    const auto& siblings = host_->children_;
    return size_t(std::ranges::find(siblings, this, &std::unique_ptr<THeadTreeNode>::get) - siblings.begin());
}

THeadTreeNode* THeadTreeNode::Next() const {
    return host_ ? host_->children_[(Position() + 1) % host_->children_.size()].get() : nullptr;
}

QList<THeadTreeNode*> THeadTreeNode::Children() const {
    QList<THeadTreeNode*> children;
    for (const auto& child : children_)
        children.append(child.get());
    return children;
}

QList<const THeadTreeNode*> THeadTreeNode::Leaves() const {
    if (children_.empty())
        return {this};
    QList<const THeadTreeNode*> leaves;
    for (const auto& child : children_)
        leaves += child->Leaves();
    return leaves;
}

int THeadTreeNode::Top() const {
    return host_ && host_->host_ ? host_->Top() + host_->Height : 0;
}

bool THeadTreeNode::Find(const THeadTreeNode* node) const {
    return node == this || std::ranges::any_of(children_, [node](const auto& child) { return child->Find(node); });
}

void THeadTreeNode::CheckHolds(const THeadTreeNode& node) const {
    if (!Find(&node))
        throw Exception("Node not in Tree");
}

THeadTreeNode& THeadTreeNode::Adopt(size_t position, std::unique_ptr<THeadTreeNode> child) {
    child->host_ = this;
    return **children_.insert(children_.begin() + ptrdiff_t(position), std::move(child));
}

THeadTreeNode& THeadTreeNode::Add(THeadTreeNode& after, const QString& text, int height, int width) {
    CheckHolds(after);
    if (!after.host_)
        throw Exception("Node not in Tree");
    return after.host_->Adopt(after.Position() + 1, std::make_unique<THeadTreeNode>(text, height, width));
}

THeadTreeNode& THeadTreeNode::AddChild(THeadTreeNode& host, const QString& text, int height, int width) {
    CheckHolds(host);
    return host.Adopt(host.children_.size(), std::make_unique<THeadTreeNode>(text, height, width));
}

THeadTreeNode& THeadTreeNode::Union(THeadTreeNode& from, THeadTreeNode& to, const QString& text, int height) {
    CheckHolds(from);
    THeadTreeNode* host = from.host_;
    if (!host || to.host_ != host || to.Position() < from.Position())
        throw Exception("ATo not in level");

    const size_t first = from.Position();
    const auto begin = host->children_.begin() + ptrdiff_t(first);
    const auto end = host->children_.begin() + ptrdiff_t(to.Position()) + 1;
    auto band = std::make_unique<THeadTreeNode>(text, height, -to.VLineWidth);
    band->VLineWidth = to.VLineWidth;
    for (auto child = begin; child != end; ++child) {
        (*child)->Height -= height;
        band->Width += (*child)->Width + (*child)->VLineWidth;
        band->Adopt(band->children_.size(), std::move(*child));
    }
    host->children_.erase(begin, end);
    return host->Adopt(first, std::move(band));
}

void THeadTreeNode::DoForAllNode(const std::function<void(THeadTreeNode&)>& visit) const {
    for (const auto& child : children_) {
        visit(*child);
        child->DoForAllNode(visit);
    }
}

void UniteBands(THeadTreeNode& root) {
    const QList<THeadTreeNode*> leaves = root.Children();
    for (qsizetype first = 0; first < leaves.size(); ++first) {
        while (!OtherParts(*leaves[first]).isEmpty()) {
            const QString shared = FirstPart(*leaves[first]);
            const THeadTreeNode* host = leaves[first]->Host();
            // A leaf under another band stays out of the run, however its caption goes on.
            qsizetype end = first;
            for (; end < leaves.size() && leaves[end]->Host() == host && FirstPart(*leaves[end]) == shared; ++end)
                leaves[end]->Text = OtherParts(*leaves[end]);
            root.Union(*leaves[first], *leaves[end - 1], shared, UnmeasuredBandHeight);
        }
    }
}

int FitBandHeights(THeadTreeNode& root, const std::function<int(const THeadTreeNode&)>& need) {
    int total = 0;
    root.DoForAllNode([&](THeadTreeNode& node) {
        node.Height = node.Width > 0 ? need(node) : 0;
        total = std::max(total, node.Top() + node.Height);
    });
    root.DoForAllNode([total](THeadTreeNode& node) {
        if (!node.Child())
            node.Height = total - node.Top();
    });
    root.Height = total;
    return total;
}

}  // namespace grid
