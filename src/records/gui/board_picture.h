#pragma once
// A picture box of a record window: the board Picture1 and the Shogi hand boxes
// Picture2(0), Picture2(1). For now it shows an empty white area; the board drawing
// fills it in.

#include <QWidget>

namespace kv {

class BoardPicture : public QWidget {
    Q_OBJECT

public:
    explicit BoardPicture(QWidget* parent = nullptr);

    // Empties the picture; the next paint shows the background only.
    void Clear();

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kv
