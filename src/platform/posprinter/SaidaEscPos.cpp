/*
 * Builds the byte stream of a receipt in an ESC/POS dialect. Calls append to one growing buffer,
 * so the call order is the print order, and nothing is sent to a port here. Reset, page, font,
 * alignment, cut and drawer commands come from the dialect's table, while bar codes, QR codes,
 * logos and raster images are spelled out here as GS sequences. A receipt starts with Inicio,
 * which sends the reset and sets the remembered font back to plain; Fonte then sends only what
 * differs from that remembered font.
 */
#include "platform/posprinter/SaidaEscPos.h"
#include "platform/posprinter/BytesControle.h"

#include "platform/brasil/Windows1252.h"

#include <QStringEncoder>

namespace qelt::posprinter {

namespace {
using namespace controle;
constexpr int kLarguraMaximaImagem = 576; // dots of an 80 mm head

// Keeps the low 8 bits, so that a number above 127 becomes the intended raw byte whether or not
// char is signed.
char byte(int v) {
    return static_cast<char>(v & 0xFF);
}

// Appends a 16-bit number low byte first, the order GS commands take their sizes in: 576 (0x0240)
// goes out as 0x40, 0x02.
void lohi(QByteArray& b, int n) {
    b.append(byte(n));
    b.append(byte(n >> 8));
}

// GS k, format 2 (m >= 65): the symbology code of each bar code kind.
int codigoBarras(TPosTipoBarras tipo) {
    switch (tipo) {
    case TPosTipoBarras::bcUPCA:
        return 65;
    case TPosTipoBarras::bcUPCE:
        return 66;
    case TPosTipoBarras::bcEAN13:
        return 67;
    case TPosTipoBarras::bcEAN8:
        return 68;
    case TPosTipoBarras::bcCODE39:
        return 69;
    case TPosTipoBarras::bcInter25:
        return 70;
    case TPosTipoBarras::bcCODABAR:
        return 71;
    case TPosTipoBarras::bcCODE93:
        return 72;
    case TPosTipoBarras::bcCODE128:
        return 73;
    }
    return 73;
}
} // namespace

// UTF-8, Windows-1252 and Latin-1 return straight from the switch; only the four IBM pages go on
// to the named encoder below it.
QByteArray CodificaPagina(const QString& texto, TVizePosPaginaCodigo pagina) {
    const char* nome = nullptr;
    switch (pagina) {
    case pc437:
        nome = "IBM437";
        break;
    case pc850:
        nome = "IBM850";
        break;
    case pc852:
        nome = "IBM852";
        break;
    case pc860:
        nome = "IBM860";
        break;
    case pcUTF8:
        return texto.toUtf8();
    case pc1252:
        return br::CodificarWindows1252(texto);
    case pcNone:
        return texto.toLatin1();
    }
    QStringEncoder enc(nome, QStringConverter::Flag::Stateless);
    // The IBM pages depend on the converters Qt has at run time. Where the name is unknown, the
    // text still goes out, as Latin-1.
    if (!enc.isValid()) return texto.toLatin1();
    return enc.encode(texto);
}

// A negative result makes Inicio leave out the page selection. That covers pcUTF8 too, although
// its text is still encoded as UTF-8.
int NumeroPagina(TVizePosPaginaCodigo pagina) {
    switch (pagina) {
    case pc437:
        return 0;
    case pc850:
        return 2;
    case pc860:
        return 3;
    case pc1252:
        return 16;
    case pc852:
        return 18;
    case pcUTF8:
    case pcNone:
        return -1;
    }
    return -1;
}

// Images wider than the limit are shrunk in proportion and narrower ones keep their size. The
// header gives the width in bytes and the height in dots, then the rows follow from top to bottom.
QByteArray ImagemRaster(const QImage& origem, int larguraMaxima) {
    QImage img = origem;
    if (img.width() > larguraMaxima) img = img.scaledToWidth(larguraMaxima, Qt::SmoothTransformation);
    img = img.convertToFormat(QImage::Format_Grayscale8);
    // Eight dots to a byte, rounded up: 100 dots take 13 bytes, and the last 4 bits of each row
    // are padding.
    const int larguraBytes = (img.width() + 7) / 8;
    QByteArray b;
    b.append(GS).append('v').append('0').append(char(0));
    lohi(b, larguraBytes);
    lohi(b, img.height());
    for (int y = 0; y < img.height(); ++y) {
        const uchar* linha = img.constScanLine(y);
        for (int xb = 0; xb < larguraBytes; ++xb) {
            int v = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const int x = xb * 8 + bit;
                // The leftmost dot is the highest bit. The width test comes first so that padding
                // bits stay white and the row is not read past its last pixel.
                if (x < img.width() && linha[x] < 128) v |= 0x80 >> bit;
            }
            b.append(byte(v));
        }
    }
    return b;
}

// The command table is kept by reference, so it must outlive this object.
TSaidaEscPos::TSaidaEscPos(const TComandosPosPrinter& comandos, int espacoEntreLinhas,
                           TVizePosPaginaCodigo pagina, bool codificar)
    : cmd_(comandos), espaco_(espacoEntreLinhas), pagina_(pagina), codificar_(codificar) {}

void TSaidaEscPos::Inicio() {
    // Must match the state after the reset sent next; otherwise Fonte would compare with
    // attributes the printer has dropped and leave out a needed command.
    fonte_ = TPosFonte{};
    bytes_ += cmd_.Zera;
    // the dialect's page selection carries the page's number as its last byte
    if (!cmd_.PaginaCodigo.isEmpty() && NumeroPagina(pagina_) >= 0) {
        // Works on a copy, because the table is shared and only the last byte changes: for pc850
        // it becomes 2.
        QByteArray selecao = cmd_.PaginaCodigo;
        selecao[selecao.size() - 1] = static_cast<char>(NumeroPagina(pagina_));
        bytes_ += selecao;
    }
    // A configured spacing is sent as the dialect's command plus one byte of dots. With 0, or in a
    // dialect without that command, the default spacing is sent instead.
    if (espaco_ > 0 && !cmd_.EspacoEntreLinhas.isEmpty())
        bytes_ += cmd_.EspacoEntreLinhas + byte(espaco_);
    else
        bytes_ += cmd_.EspacoPadrao;
}

void TSaidaEscPos::Texto(const QString& texto) {
    bytes_ += codificar_ ? CodificaPagina(texto, pagina_) : texto.toLatin1();
}

void TSaidaEscPos::NovaLinha() {
    bytes_ += LF;
}

void TSaidaEscPos::Alinhamento(TPosAlinhamento a) {
    bytes_ += a == TPosAlinhamento::alCentro    ? cmd_.AlinhadoCentro
              : a == TPosAlinhamento::alDireita ? cmd_.AlinhadoDireita
                                                : cmd_.AlinhadoEsquerda;
}

// Sends a command for each attribute that changed and then remembers the new font. Calling it
// twice with the same font adds no bytes the second time.
void TSaidaEscPos::Fonte(const TPosFonte& f) {
    auto troca = [this](bool antes, bool agora, const QByteArray& liga, const QByteArray& desliga) {
        if (antes != agora) bytes_ += agora ? liga : desliga;
    };
    troca(fonte_.Negrito, f.Negrito, cmd_.LigaNegrito, cmd_.DesligaNegrito);
    troca(fonte_.Sublinhado, f.Sublinhado, cmd_.LigaSublinhado, cmd_.DesligaSublinhado);
    troca(fonte_.Italico, f.Italico, cmd_.LigaItalico, cmd_.DesligaItalico);
    troca(fonte_.Condensado, f.Condensado, cmd_.LigaCondensado, cmd_.DesligaCondensado);
    troca(fonte_.Invertido, f.Invertido, cmd_.LigaInvertido, cmd_.DesligaInvertido);
    // Some dialects set width and height in a single command, so a change in either one resends
    // both: the high nibble is the width and the low one the height. Expanded with double height
    // gives 0x11, and dropping only the height then gives 0x10.
    if (!cmd_.TamanhoCombinado.isEmpty()) {
        if (fonte_.Expandido != f.Expandido || fonte_.AlturaDupla != f.AlturaDupla)
            bytes_ += cmd_.TamanhoCombinado + byte((f.Expandido ? 0x10 : 0) | (f.AlturaDupla ? 0x01 : 0));
    } else {
        troca(fonte_.Expandido, f.Expandido, cmd_.LigaExpandido, cmd_.DesligaExpandido);
        troca(fonte_.AlturaDupla, f.AlturaDupla, cmd_.LigaAlturaDupla, cmd_.DesligaAlturaDupla);
    }
    fonte_ = f;
}

void TSaidaEscPos::Corte(bool parcial) {
    bytes_ += parcial ? cmd_.CorteParcial : cmd_.CorteTotal;
}

void TSaidaEscPos::AbreGaveta() {
    bytes_ += cmd_.AbreGaveta;
}

// Text position, line width and height are printer settings that must come before GS k, which
// prints the code. Sizes of 0 send no command.
void TSaidaEscPos::Barras(TPosTipoBarras tipo, const QString& dados, const TConfigBarras& config) {
    bytes_.append(GS).append('H').append(byte(config.MostrarCodigo ? 2 : 0));
    if (config.LarguraLinha > 0) bytes_.append(GS).append('w').append(byte(config.LarguraLinha));
    if (config.Altura > 0) bytes_.append(GS).append('h').append(byte(config.Altura));
    QByteArray d = dados.toLatin1();
    // CODE128 data must begin by choosing a code set. Data that already starts with '{' is taken
    // to bring its own; "ABC" becomes "{BABC".
    if (tipo == TPosTipoBarras::bcCODE128 && !d.startsWith('{')) d.prepend("{B"); // code set B
    // The length travels in one byte, so 255 is the limit, with the code set prefix counted in it.
    d = d.left(255);
    bytes_.append(GS).append('k').append(byte(codigoBarras(tipo))).append(byte(d.size())).append(d);
    bytes_ += LF;
}

// The settings and the data have to be in the printer before the final print function, which draws
// the symbol from what was stored.
void TSaidaEscPos::QRCode(const QString& dados, const TConfigQRCode& config) {
    const QByteArray d = dados.toUtf8();
    // tamanho counts the bytes after the size field, starting with the '1' that selects QR codes.
    // It is passed in because the data to store is appended outside this helper.
    auto fn = [this](int tamanho, std::initializer_list<int> resto) {
        bytes_.append(GS).append('(').append('k');
        lohi(bytes_, tamanho);
        for (int b : resto)
            bytes_.append(byte(b));
    };
    fn(4, {'1', 'A', config.Tipo == 1 ? '1' : '2', 0});       // model
    fn(3, {'1', 'C', config.LarguraModulo});                  // module size
    fn(3, {'1', 'E', '0' + qBound(0, config.ErrorLevel, 3)}); // error correction level
    // The 3 extra bytes are '1', 'P' and '0': 300 bytes of data give 303, sent as 47, 1.
    fn(d.size() + 3, {'1', 'P', '0'});                        // store the data
    bytes_ += d;
    fn(3, {'1', 'Q', '0'}); // print it
    bytes_ += LF;
}

void TSaidaEscPos::Logo(const TConfigLogo& c) {
    // GS ( L fn 69: prints the image kept in the printer under key codes kc1 kc2.
    bytes_.append(GS).append('(').append('L');
    // Six bytes follow: '0', the function number, two key codes and two magnifications.
    lohi(bytes_, 6);
    bytes_.append('0').append(byte(69));
    bytes_.append(byte(c.KeyCode1)).append(byte(c.KeyCode2)).append(byte(c.FatorX)).append(byte(c.FatorY));
}

void TSaidaEscPos::Imagem(const QImage& imagem) {
    bytes_ += ImagemRaster(imagem, kLarguraMaximaImagem);
    bytes_ += LF;
}

} // namespace qelt::posprinter
