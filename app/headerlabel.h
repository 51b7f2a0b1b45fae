#pragma once
// The banner at the top of every page: the page's title text on the banner
// picture, with the product logo at the right. The pictures are drawn here
// rather than named in the style sheet, whose image loading probes every
// image plugin installed (see artwork.h).

#include <QIcon>
#include <QLabel>
#include <QPixmap>

class HeaderLabel : public QLabel
{
    Q_OBJECT

public:
    explicit HeaderLabel(QWidget* parent = nullptr);

    // The banner's frame, which the style sheet gives the label as its border:
    // kept at its size while the banner's middle is stretched.
    static constexpr QMargins kFrame{10, 4, 10, 4};

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_banner;
    QIcon m_logo;
};
