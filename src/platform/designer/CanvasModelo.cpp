/*
 * Draws a report model band by band and lets the user choose, move, resize and delete its items by
 * mouse and keyboard. The document keeps positions in millimetres; AreaBanda and RetanguloItem
 * turn them into pixels for painting and clicks alike, so what is seen is what is hit. During a
 * drag only desvio_ changes, and RetanguloItem adds it as a preview. The document is changed on
 * release or by a key, through altera, which then refreshes the canvas and signals. The chosen
 * items are indexes within a single band, so they must be checked again after each change.
 */
#include "platform/designer/CanvasModelo.h"

#include "platform/Exception.h"
#include "platform/os/Os.h"
#include "platform/report/PinturaItem.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace qelt::designer {

namespace {

constexpr double kRegua = 22; // px
constexpr double kFaixa = 16; // px, the strip naming a band
constexpr double kVao = 6;    // px between bands
constexpr double kMargem = 8; // px between the rulers and the page
constexpr double kAlca = 6;   // px, the resize handle
constexpr double kMinimo = 3; // px, the least an item takes to be clicked (a flat line)

// What an item shows in the designer: its own text, the field or expression it prints in
// brackets, its file's picture.
report::TConteudoItem conteudoDesenho(const report::TItemRelatorio& it) {
    report::TConteudoItem c;
    switch (it.Tipo) {
    case report::TTipoItem::tiTexto:
        c.Texto = it.Texto;
        break;
    case report::TTipoItem::tiCampo:
    case report::TTipoItem::tiExpressao:
        c.Texto = "[" + it.Texto + "]";
        break;
    case report::TTipoItem::tiImagem:
        if (!it.Arquivo.isEmpty())
            c.Imagem.load(QDir::isAbsolutePath(it.Arquivo) ? it.Arquivo
                                                           : os::ProgramFolder() + "/" + it.Arquivo);
        break;
    case report::TTipoItem::tiBarras:
        c.Barras = it.Texto;
        break;
    default:
        break;
    }
    return c;
}

QString rotuloBanda(const QJsonObject& b) {
    QString r = b.value(u"tipo").toString();
    if (const QString ds = b.value(u"dataset").toString(); !ds.isEmpty()) r += "  " + ds;
    if (const QString c = b.value(u"condicao").toString(); !c.isEmpty()) r += "  (" + c + ")";
    return r;
}

} // namespace

TCanvasModelo::TCanvasModelo(TDocumentoModelo& documento, QWidget* parent)
    : QWidget(parent), doc_(documento) {
    setObjectName(QStringLiteral("Canvas"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    Atualiza();
}

double TCanvasModelo::PixelsPorMm() const {
    // There are 25.4 mm to the inch: at 96 dpi and zoom 1 a millimetre takes about 3.78 pixels.
    return zoom_ * logicalDpiX() / 25.4;
}

void TCanvasModelo::SetZoom(double zoom) {
    // The lower limit also keeps PixelsPorMm above zero, which mouseMoveEvent divides by.
    zoom_ = std::clamp(zoom, 0.25, 8.0);
    Atualiza();
}

void TCanvasModelo::SetGrade(double mm) {
    // Zero means no grid, and a negative value is taken as zero.
    grade_ = std::max(0.0, mm);
    update();
}

double TCanvasModelo::larguraArea() const {
    const report::TModeloRelatorio m = doc_.Modelo();
    // At least 10 mm remain even when the margins use up the paper, so the bands can still be seen
    // and clicked.
    return std::max(10.0, m.LarguraPapel() - m.MargemEsquerda - m.MargemDireita);
}

// Adds up the bands above the one asked for. An index equal to the number of bands gives the point
// below the last one, which sizeHint uses as the end of the page.
QRectF TCanvasModelo::AreaBanda(int banda) const {
    const double ppm = PixelsPorMm();
    double y = kRegua + kMargem;
    for (int b = 0; b < doc_.Bandas(); ++b) {
        y += kFaixa;
        // A band without a height counts as 5 mm, and none is drawn lower than 1 mm.
        const double h = std::max(1.0, doc_.Banda(b).value(u"altura").toDouble(5)) * ppm;
        if (b == banda) return {kRegua + kMargem, y, larguraArea() * ppm, h};
        y += h + kVao;
    }
    return {kRegua + kMargem, y, larguraArea() * ppm, 0};
}

QRectF TCanvasModelo::RetanguloItem(int banda, int item) const {
    const double ppm = PixelsPorMm();
    const QJsonObject o = doc_.Item(banda, item);
    QPointF desvio, aumento;
    // The displacement goes to one of the two: with 5 mm to the right, a move shifts x by 5 while
    // a resize widens the item by 5. Items that are not chosen keep both at zero.
    if (banda == banda_ && itens_.contains(item))
        (arrasto_ == TArrasto::Redimensiona ? aumento : desvio) = desvio_;
    const QRectF area = AreaBanda(banda);
    return {area.left() + (o.value(u"x").toDouble() + desvio.x()) * ppm,
            area.top() + (o.value(u"y").toDouble() + desvio.y()) * ppm,
            std::max(0.0, o.value(u"largura").toDouble() + aumento.x()) * ppm,
            std::max(0.0, o.value(u"altura").toDouble() + aumento.y()) * ppm};
}

QSize TCanvasModelo::sizeHint() const {
    const QRectF fim = AreaBanda(doc_.Bandas());
    return {int(fim.right() + 24), int(fim.top() + 24)};
}

void TCanvasModelo::Escolhe(int banda, QList<int> itens) {
    banda_ = banda;
    itens_ = std::move(itens);
    update();
    emit EscolhaMudou();
}

void TCanvasModelo::Atualiza() {
    // Bands or items may have gone since the choice was made. With no band left the index becomes
    // -1, which means none chosen.
    if (banda_ >= doc_.Bandas()) banda_ = doc_.Bandas() - 1;
    if (banda_ < 0) itens_.clear();
    const int n = banda_ >= 0 ? doc_.Itens(banda_) : 0;
    itens_.removeIf([n](int i) { return i >= n; });
    resize(sizeHint());
    update();
}

double TCanvasModelo::ajusta(double mm) const {
    // Without a grid, tenths of a millimetre: 12.34 gives 12.3. With a grid of 5, 12.34 / 5 =
    // 2.468 rounds to 2 and gives 10.
    if (grade_ <= 0) return std::round(mm * 10) / 10;
    return std::round(mm / grade_) * grade_;
}

void TCanvasModelo::altera(const std::function<void()>& mudanca) {
    // Called from Qt event handlers, which an exception must not leave, so the message is shown
    // here.
    try {
        mudanca();
    } catch (const Exception& e) {
        ui::ShowError(e.Message());
    }
    Atualiza();
    emit Alterou();
}

void TCanvasModelo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0xd8, 0xd8, 0xd8));
    const double ppm = PixelsPorMm();
    report::TModeloRelatorio m;
    try {
        m = doc_.Modelo();
    } catch (const Exception&) {
        return; // every change is checked first: nothing unreadable reaches here
    }
    const double largura = larguraArea();
    // ticks every millimetre where they stay apart, labels every ten
    const int passo = ppm >= 3 ? 1 : ppm >= 0.6 ? 5 : 10;
    QFont pequena = font();
    pequena.setPointSizeF(7);
    p.setFont(pequena);
    p.fillRect(QRectF(0, 0, width(), kRegua), QColor(0xf4, 0xf4, 0xf4));
    p.fillRect(QRectF(0, 0, kRegua, height()), QColor(0xf4, 0xf4, 0xf4));
    const double x0 = kRegua + kMargem;
    p.setPen(Qt::darkGray);
    for (int mm = 0; mm <= int(largura); mm += passo) {
        const double x = x0 + mm * ppm;
        const double t = mm % 10 == 0 ? 10 : mm % 5 == 0 ? 6 : 3;
        p.drawLine(QPointF(x, kRegua - t), QPointF(x, kRegua));
        if (mm % 10 == 0) p.drawText(QPointF(x + 2, 9), QString::number(mm));
    }
    for (int b = 0; b < doc_.Bandas(); ++b) {
        const QJsonObject banda = doc_.Banda(b);
        const QRectF area = AreaBanda(b);
        const QRectF faixa(area.left(), area.top() - kFaixa, area.width(), kFaixa);
        p.fillRect(faixa, b == banda_ ? QColor(0x9c, 0xc3, 0xe6) : QColor(0xc8, 0xd8, 0xe8));
        p.setPen(Qt::black);
        p.setFont(pequena);
        p.drawText(faixa.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, rotuloBanda(banda));
        p.fillRect(area, Qt::white);
        p.setPen(Qt::darkGray);
        for (int mm = 0; mm <= int(area.height() / ppm); mm += passo) {
            const double y = area.top() + mm * ppm;
            const double t = mm % 10 == 0 ? 10 : mm % 5 == 0 ? 6 : 3;
            p.drawLine(QPointF(kRegua - t, y), QPointF(kRegua, y));
        }
        // Dots closer than 4 pixels are left out: at 3.78 pixels to the millimetre a grid of 1 mm
        // is not drawn, though it still guides the drag, while one of 5 mm is.
        if (grade_ > 0 && grade_ * ppm >= 4) {
            p.setPen(QColor(0xc0, 0xc0, 0xc0));
            for (double gx = 0; gx <= largura; gx += grade_)
                for (double gy = 0; gy * ppm <= area.height(); gy += grade_)
                    p.drawPoint(QPointF(area.left() + gx * ppm, area.top() + gy * ppm));
        }
        // The bands come from the document and the items from the model read at the start; the
        // test keeps the index within the model.
        if (b >= int(m.Bandas.size())) continue;
        const auto& itens = m.Bandas[size_t(b)].Itens;
        p.save();
        // Cuts off what reaches beyond the band, with one pixel to spare for borders lying on its
        // edge.
        p.setClipRect(area.adjusted(-1, -1, 1, 1));
        for (int i = 0; i < int(itens.size()); ++i) {
            const QRectF r = RetanguloItem(b, i);
            try {
                // An exception skips the restore that follows the painting, so the catch makes up
                // for it; otherwise the painter's saved states would no longer pair up.
                p.save();
                report::PintarItem(p, itens[size_t(i)], r, ppm, m, conteudoDesenho(itens[size_t(i)]));
                p.restore();
            } catch (const Exception&) {
                // bar-code data that only a row gives: its place and its source
                p.restore();
                p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
                p.drawRect(r);
                p.drawText(r, Qt::AlignCenter, itens[size_t(i)].Texto);
            }
        }
        p.restore();
        if (b != banda_) continue;
        // Drawn after the clip is lifted, so that a handle on the band's edge shows whole and lies
        // above the items.
        for (int i : itens_) {
            const QRectF r =
                RetanguloItem(b, i).adjusted(0, 0, 0, std::max(0.0, kMinimo - RetanguloItem(b, i).height()));
            p.setPen(QPen(QColor(0x1e, 0x64, 0xc8), 1, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
            p.fillRect(QRectF(r.right() - kAlca / 2, r.bottom() - kAlca / 2, kAlca, kAlca),
                       QColor(0x1e, 0x64, 0xc8));
        }
    }
}

void TCanvasModelo::mousePressEvent(QMouseEvent* e) {
    setFocus();
    const QPointF pos = e->position();
    inicio_ = pos;
    desvio_ = {};
    arrasto_ = TArrasto::Nenhum;
    // the chosen items' handles first, then the items on top
    if (banda_ >= 0) {
        for (int i : itens_) {
            const QRectF r = RetanguloItem(banda_, i);
            // The area that answers is 12 pixels wide, twice the handle drawn. Returning here
            // keeps the choice as it is, so all chosen items are resized together.
            if (QRectF(r.right() - kAlca, r.bottom() - kAlca, 2 * kAlca, 2 * kAlca).contains(pos)) {
                arrasto_ = TArrasto::Redimensiona;
                return;
            }
        }
    }
    for (int b = 0; b < doc_.Bandas(); ++b) {
        const QRectF area = AreaBanda(b);
        // The strip naming the band belongs to it, so a click there chooses the band.
        if (!area.adjusted(0, -kFaixa, 0, 0).contains(pos)) continue;
        // Later items are painted over earlier ones, so the search runs backwards and finds the
        // one on top.
        for (int i = doc_.Itens(b) - 1; i >= 0; --i) {
            QRectF r = RetanguloItem(b, i);
            r.setHeight(std::max(r.height(), kMinimo));
            r.setWidth(std::max(r.width(), kMinimo));
            if (!r.contains(pos)) continue;
            // A choice never spans two bands: clicking in another one starts from an empty list,
            // even with Shift.
            QList<int> escolha = b == banda_ ? itens_ : QList<int>{};
            if (e->modifiers() & Qt::ShiftModifier) {
                if (escolha.contains(i))
                    escolha.removeAll(i);
                else
                    escolha << i;
            } else if (!escolha.contains(i)) {
                // An item already chosen does not reach this line, so pressing on one of several
                // keeps them all and lets them be dragged as a group.
                escolha = {i};
            }
            Escolhe(b, escolha);
            // Shift may just have taken the item out of the choice, in which case no drag starts.
            arrasto_ = escolha.contains(i) ? TArrasto::Move : TArrasto::Nenhum;
            return;
        }
        Escolhe(b);
        return;
    }
}

void TCanvasModelo::mouseMoveEvent(QMouseEvent* e) {
    if (arrasto_ == TArrasto::Nenhum || itens_.isEmpty()) return;
    const QPointF d = (e->position() - inicio_) / PixelsPorMm();
    // The displacement is rounded, not the position: with a grid of 5, an item at 3 mm goes to 8,
    // not to 5.
    desvio_ = {ajusta(d.x()), ajusta(d.y())};
    update();
}

void TCanvasModelo::mouseReleaseEvent(QMouseEvent*) {
    const TArrasto arrasto = arrasto_;
    const QPointF d = desvio_;
    // Cleared before altera, because its repaint would otherwise add the displacement to positions
    // that already include it.
    arrasto_ = TArrasto::Nenhum;
    desvio_ = {};
    // A plain click, or a drag rounded to nothing, leaves the document untouched and sends no
    // Alterou.
    if (arrasto == TArrasto::Nenhum || itens_.isEmpty() || d.isNull()) {
        update();
        return;
    }
    altera([&] {
        if (arrasto == TArrasto::Move)
            doc_.DeslocaItens(banda_, itens_, d.x(), d.y());
        else
            doc_.RedimensionaItens(banda_, itens_, d.x(), d.y());
    });
}

void TCanvasModelo::keyPressEvent(QKeyEvent* e) {
    if (banda_ < 0 || itens_.isEmpty()) {
        QWidget::keyPressEvent(e);
        return;
    }
    // One grid step, or half a millimetre without a grid.
    const double passo = grade_ > 0 ? grade_ : 0.5;
    double dx = 0, dy = 0;
    switch (e->key()) {
    case Qt::Key_Left:
        dx = -passo;
        break;
    case Qt::Key_Right:
        dx = passo;
        break;
    case Qt::Key_Up:
        dy = -passo;
        break;
    case Qt::Key_Down:
        dy = passo;
        break;
    case Qt::Key_Delete: {
        // Copied and cleared first: after the removal the same indexes would point to other items,
        // and Atualiza drops only those past the end.
        const QList<int> itens = itens_;
        itens_.clear();
        altera([&] { doc_.RemoveItens(banda_, itens); });
        emit EscolhaMudou();
        return;
    }
    default:
        // Keys not used here go on to the base class, so that parent widgets can still receive
        // them.
        QWidget::keyPressEvent(e);
        return;
    }
    // With Shift the arrows change the size: right and down enlarge, left and up shrink.
    const bool tamanho = e->modifiers() & Qt::ShiftModifier;
    altera([&] {
        if (tamanho)
            doc_.RedimensionaItens(banda_, itens_, dx, dy);
        else
            doc_.DeslocaItens(banda_, itens_, dx, dy);
    });
}

} // namespace qelt::designer
