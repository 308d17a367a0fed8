// A drop-down choice of a screen, among a few fixed entries. The mouse wheel turns it only
// while it has the focus: a wheel that scrolls past it on its way elsewhere changes nothing.
#pragma once

#include <QComboBox>

namespace korvela::platform {

class ChoiceBox : public QComboBox {
    Q_OBJECT
  public:
    explicit ChoiceBox(QWidget* parent);

    // The width its entries need, with the arrow and the frame.
    int FittingWidth() const;

  protected:
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace korvela::platform
