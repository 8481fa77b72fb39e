/*
 * Draws the parts of a boleto page, each from a top left corner given in millimetres, by stacking
 * labelled boxes down a running yy. Ficha, Recibo, Canhoto, Fatura, Entrega and Termica are built
 * from Campo and Texto, which turn millimetres into device dots through P and R. Recibo, Fatura
 * and Entrega return the height they used, so a caller can place the next part below. The painter
 * is shared state: methods that change the pen put it back, while the font is set again before
 * each text. Bar codes and QR codes are rendered as images first and then redrawn as filled
 * rectangles, which stay sharp at any resolution.
 */
#include "printouts/DesenhoBoleto.h"

#include "platform/report/Barras.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace qelt::printouts {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double kColunaDireita = 45; // mm: the right column of the form
constexpr double kLinha = 7;          // mm: one row of fields
// Width in mm of the narrowest bar. The 44 digits take 4 + 22 * 18 + 5 = 405 such modules, about
// 103 mm, and the positions around the bar code in Ficha and Termica rely on that length.
constexpr double kModuloEstreito = 0.254;

// The black runs of one pixel row: start and length in pixels.
QList<QPair<int, int>> CorridasPretas(const QImage& img, int y) {
    QList<QPair<int, int>> r;
    int inicio = -1;
    // Goes one step past the last pixel: there preto is false without reading the image, which
    // closes a run that touches the right edge. A null image has width 0 and gives an empty list.
    for (int x = 0; x <= img.width(); ++x) {
        const bool preto = x < img.width() && qGray(img.pixel(x, y)) < 128;
        if (preto && inicio < 0) inicio = x;
        if (!preto && inicio >= 0) {
            r.append({inicio, x - inicio});
            inicio = -1;
        }
    }
    return r;
}

} // namespace

// The size is in points, which Qt scales by the resolution of the device, while boxes scale by
// ppm_. The two must agree, or text grows or shrinks against its frames.
void TDesenhoBoleto::Fonte(double pontos, bool negrito) {
    QFont f(u"DejaVu Sans"_s);
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    p_.setFont(f);
}

// The typeable line stays on one line: narrower forms print it smaller.
double TDesenhoBoleto::PontosQueCabem(const QString& t, double larguraMm, double maximo, bool negrito) {
    double pontos = maximo;
    // Tries sizes in steps of 0.25 until the text fits. If nothing above 4 points fits, 4 is
    // returned without being measured. The painter is left with the last font tried, so callers
    // draw through Texto, which sets it again.
    for (; pontos > 4; pontos -= 0.25) {
        Fonte(pontos, negrito);
        if (p_.fontMetrics().horizontalAdvance(t) <= P(larguraMm)) break;
    }
    return pontos;
}

// Unless the flags hold Qt::TextDontClip, drawText cuts off what exceeds the rectangle, so a long
// value does not spill into the neighbouring box.
void TDesenhoBoleto::Texto(double x, double y, double w, double h, const QString& t, int alinhamento,
                           double pontos, bool negrito) {
    Fonte(pontos, negrito);
    p_.drawText(R(x, y, w, h), alinhamento, t);
}

void TDesenhoBoleto::Campo(double x, double y, double w, double h, const QString& rotulo,
                           const QString& valor, bool direita, bool negrito, bool cinza) {
    // The grey goes down before the frame; filled afterwards it would cover the inner half of the
    // border.
    if (cinza) p_.fillRect(R(x, y, w, h), QColor(235, 235, 235));
    p_.drawRect(R(x, y, w, h));
    Texto(x + 0.8, y + 0.2, w - 1.6, 2.6, rotulo, Qt::AlignLeft | Qt::AlignTop, 5.5);
    // The value area starts 2.6 mm down, under the caption, and ends 0.2 mm above the bottom: in a
    // 7 mm box that leaves 4.2 mm. A much lower box leaves no room for the value.
    Texto(x + 0.8, y + 2.6, w - 1.6, h - 2.8, valor,
          (direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, negrito ? 8.5 : 7.5, negrito);
}

void TDesenhoBoleto::Cabecalho(double x, double y, double largura, const TDadosBoleto& d,
                               const QString& direita) {
    QImage logo;
    // Image bytes that cannot be decoded fall through to the printed bank name, just like an empty
    // Logo.
    if (!d.Logo.isEmpty() && logo.loadFromData(d.Logo)) {
        // The logo is 8 mm high and at most 38 mm wide, which keeps it clear of the divider at 41
        // mm. A 200 x 50 image comes out 32 mm wide; a 400 x 50 one would need 64 and is held at
        // 38.
        const double h = 8, w = std::min(38.0, h * logo.width() / std::max(1, logo.height()));
        p_.drawImage(R(x, y + 1, w, h), logo);
    } else {
        Texto(x, y, 40, 10, d.BancoNome, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, 10, true);
    }
    QPen grossa = p_.pen();
    grossa.setWidthF(P(0.5));
    // Copied before the thick pen is set and restored after the three rules, because Campo draws
    // its frames with whatever pen is current.
    const QPen fina = p_.pen();
    p_.setPen(grossa);
    p_.drawLine(QPointF(P(x + 41), P(y + 2)), QPointF(P(x + 41), P(y + 10)));
    p_.drawLine(QPointF(P(x + 62), P(y + 2)), QPointF(P(x + 62), P(y + 10)));
    p_.drawLine(QPointF(P(x), P(y + 10)), QPointF(P(x + largura), P(y + 10)));
    p_.setPen(fina);
    Texto(x + 41, y + 2, 21, 8, d.BancoCodigo, Qt::AlignCenter, 13, true);
    // The length tells the two uses apart: a grouped typeable line has 54 characters and starts at
    // 10 points, a heading such as the receipt's starts at 9. It is measured against 1 mm less
    // than the box it is drawn in, which leaves a little slack.
    Texto(x + 63, y + 2, largura - 63, 8, direita, Qt::AlignRight | Qt::AlignVCenter,
          PontosQueCabem(direita, largura - 64, direita.size() > 30 ? 10 : 9, true), true);
}

// Heights add up to a fixed form: header 10, four rows of 7, instructions 35 and payer 13 make 86,
// then the bar code runs from 88 to 101 within the 103 of kAlturaFicha. Changing a row height
// means changing that constant as well.
void TDesenhoBoleto::Ficha(double x, double y, double largura, const TDadosBoleto& d) {
    const double esquerda = largura - kColunaDireita, rc = x + esquerda;
    Cabecalho(x, y, largura, d, d.LinhaDigitavel);
    double yy = y + 10;
    Campo(x, yy, esquerda, kLinha, u"Local de Pagamento"_s, d.LocalPagamento);
    Campo(rc, yy, kColunaDireita, kLinha, u"Vencimento"_s, d.Vencimento, true, true, true);
    yy += kLinha;
    Campo(x, yy, esquerda, kLinha, u"Beneficiário"_s,
          d.Beneficiario +
              (d.BeneficiarioDocumento.isEmpty() ? QString() : u" - CNPJ/CPF: "_s + d.BeneficiarioDocumento));
    Campo(rc, yy, kColunaDireita, kLinha, u"Agência/Código do Beneficiário"_s, d.AgenciaCodigo, true);
    yy += kLinha;
    {
        // Shares of the left part, adding up to 1.00 so that the last box ends exactly at rc,
        // where the right column starts. The shares of the next row do the same.
        const double c[] = {0.20, 0.24, 0.14, 0.10, 0.32};
        const QString rot[] = {u"Data do Documento"_s, u"Nº do Documento"_s, u"Espécie Doc."_s, u"Aceite"_s,
                               u"Data Processamento"_s};
        const QString val[] = {d.DataDocumento, d.NumeroDocumento, d.EspecieDoc, d.Aceite,
                               d.DataProcessamento};
        double cx = x;
        for (int i = 0; i < 5; ++i) {
            Campo(cx, yy, esquerda * c[i], kLinha, rot[i], val[i]);
            cx += esquerda * c[i];
        }
        Campo(rc, yy, kColunaDireita, kLinha, u"Nosso Número"_s, d.NossoNumero, true);
    }
    yy += kLinha;
    {
        const double c[] = {0.20, 0.16, 0.12, 0.24, 0.28};
        const QString rot[] = {u"Uso do Banco"_s, u"Carteira"_s, u"Espécie"_s, u"Quantidade"_s, u"Valor"_s};
        // Quantity and value have no source in TDadosBoleto and are printed as empty boxes.
        const QString val[] = {d.UsoBanco, d.Carteira, d.Especie, QString(), QString()};
        double cx = x;
        for (int i = 0; i < 5; ++i) {
            Campo(cx, yy, esquerda * c[i], kLinha, rot[i], val[i]);
            cx += esquerda * c[i];
        }
        Campo(rc, yy, kColunaDireita, kLinha, u"(=) Valor do Documento"_s, d.ValorDocumento, true, true,
              true);
    }
    yy += kLinha;
    // Five rows, to match the five amount boxes stacked beside it in the right column; both sides
    // end at the same height.
    const double alturaInstrucoes = 5 * kLinha;
    p_.drawRect(R(x, yy, esquerda, alturaInstrucoes));
    Texto(x + 0.8, yy + 0.2, esquerda - 1.6, 2.6, u"Instruções (Texto de responsabilidade do beneficiário)"_s,
          Qt::AlignLeft | Qt::AlignTop, 5.5);
    // Only the first nine entries are printed, and a long one wraps and uses up more of the box,
    // so the order in which Instrucoes was filled decides what is seen.
    Texto(x + 0.8, yy + 3.2, esquerda - 1.6, alturaInstrucoes - 3.4, d.Instrucoes.mid(0, 9).join(u'\n'),
          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, 6.8);
    const QString direita[] = {u"(-) Desconto / Abatimento"_s, u"(-) Outras Deduções"_s,
                               u"(+) Mora / Multa"_s, u"(+) Outros Acréscimos"_s, u"(=) Valor Cobrado"_s};
    const QString valores[] = {d.Desconto, d.Deducoes, d.MoraMulta, d.Acrescimos, d.ValorCobrado};
    for (int i = 0; i < 5; ++i)
        Campo(rc, yy + i * kLinha, kColunaDireita, kLinha, direita[i], valores[i], true);
    yy += alturaInstrucoes;
    p_.drawRect(R(x, yy, largura, 13));
    Texto(x + 0.8, yy + 0.2, 20, 2.6, u"Pagador"_s, Qt::AlignLeft | Qt::AlignTop, 5.5);
    Texto(x + 12, yy + 0.6, largura - 13, 3.6,
          d.Pagador + (d.PagadorDocumento.isEmpty() ? QString() : u" - CPF/CNPJ: "_s + d.PagadorDocumento),
          Qt::AlignLeft | Qt::AlignVCenter, 7.5, true);
    Texto(x + 12, yy + 4.3, largura - 13, 3.6, d.PagadorEndereco, Qt::AlignLeft | Qt::AlignVCenter, 7);
    Texto(x + 0.8, yy + 8.4, largura - 1.6, 4, u"Sacador/Avalista: "_s + d.Avalista,
          Qt::AlignLeft | Qt::AlignVCenter, 6.5);
    yy += 13;
    // The bars run from x + 5 to about x + 108, so the caption beside them starts at x + 110.
    // Moving either one closer puts text into the quiet zone the reader needs.
    CodigoBarras(x + 5, yy + 2, 13, d.CodigoBarras);
    Texto(x + 110, yy + 1, largura - 110, 6, u"Autenticação Mecânica - Ficha de Compensação"_s,
          Qt::AlignRight | Qt::AlignTop | Qt::TextWordWrap, 6);
}

// The height depends on pix alone: 10 + 4 * 7 + 24 + 4 = 66 mm without it, 84 with it. Asking for
// pix with an empty PixEmv still reserves the taller box but draws no QR code, so the page layout
// does not shift.
double TDesenhoBoleto::Recibo(double x, double y, double largura, const TDadosBoleto& d, bool pix) {
    Cabecalho(x, y, largura, d, u"Recibo do Pagador"_s);
    const double esquerda = largura - kColunaDireita, rc = x + esquerda;
    double yy = y + 10;
    Campo(x, yy, esquerda, kLinha, u"Beneficiário"_s, d.Beneficiario + u" - "_s + d.BeneficiarioDocumento);
    Campo(rc, yy, kColunaDireita, kLinha, u"Vencimento"_s, d.Vencimento, true, true, true);
    yy += kLinha;
    Campo(x, yy, esquerda, kLinha, u"Endereço do Beneficiário"_s, d.BeneficiarioEndereco);
    Campo(rc, yy, kColunaDireita, kLinha, u"Agência/Código do Beneficiário"_s, d.AgenciaCodigo, true);
    yy += kLinha;
    Campo(x, yy, esquerda * 0.6, kLinha, u"Pagador"_s, d.Pagador);
    Campo(x + esquerda * 0.6, yy, esquerda * 0.4, kLinha, u"Nº do Documento"_s, d.NumeroDocumento);
    Campo(rc, yy, kColunaDireita, kLinha, u"Nosso Número"_s, d.NossoNumero, true);
    yy += kLinha;
    Campo(x, yy, esquerda * 0.3, kLinha, u"Data do Documento"_s, d.DataDocumento);
    Campo(x + esquerda * 0.3, yy, esquerda * 0.2, kLinha, u"Espécie"_s, d.Especie);
    Campo(x + esquerda * 0.5, yy, esquerda * 0.5, kLinha, u"Parcela"_s, d.Parcela);
    Campo(rc, yy, kColunaDireita, kLinha, u"(=) Valor do Documento"_s, d.ValorDocumento, true, true, true);
    yy += kLinha;
    const double altura = pix ? 42 : 24;
    // Text gives up 46 mm on the right so that its lines wrap before the QR code and its 45 mm
    // caption.
    const double larguraTexto = pix ? largura - 46 : largura;
    p_.drawRect(R(x, yy, largura, altura));
    Texto(x + 0.8, yy + 0.2, 60, 2.6, u"Demonstrativo"_s, Qt::AlignLeft | Qt::AlignTop, 5.5);
    QStringList linhas = d.Detalhes;
    linhas << d.Instrucoes;
    // Detail lines come first, so instructions are the ones cut at the limit: with five details
    // and no pix, a single instruction is printed.
    Texto(x + 0.8, yy + 3.2, larguraTexto - 1.6, altura - 3.4, linhas.mid(0, pix ? 10 : 6).join(u'\n'),
          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, 6.8);
    if (pix && !d.PixEmv.isEmpty()) {
        QrCode(x + largura - 40, yy + 4, 34, d.PixEmv);
        Texto(x + largura - 45, yy + 38, 45, 3.5, u"Pague com PIX"_s, Qt::AlignCenter, 7, true);
    }
    yy += altura;
    Texto(x, yy + 0.5, largura, 3, u"Autenticação Mecânica"_s, Qt::AlignRight | Qt::AlignTop, 6);
    return yy + 4 - y;
}

void TDesenhoBoleto::Canhoto(double x, double y, double largura, double altura, const TDadosBoleto& d) {
    Texto(x, y, largura, 10, d.BancoCodigo + u"  "_s + d.BancoNome,
          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, 8, true);
    const QPair<QString, QString> campos[] = {
        {u"Parcela"_s, d.Parcela},
        {u"Vencimento"_s, d.Vencimento},
        {u"Agência/Código do Beneficiário"_s, d.AgenciaCodigo},
        {u"Nosso Número"_s, d.NossoNumero},
        {u"Nº do Documento"_s, d.NumeroDocumento},
        {u"(=) Valor do Documento"_s, d.ValorDocumento},
        {u"(-) Desconto / Abatimento"_s, d.Desconto},
        {u"(+) Mora / Multa"_s, d.MoraMulta},
        {u"(=) Valor Cobrado"_s, d.ValorCobrado},
        {u"Pagador"_s, d.Pagador},
    };
    double yy = y + 10;
    // The ten boxes share the height left under the 10 mm heading, but grow no taller than a
    // normal row: a height of 60 gives 5 mm each, while 103 would give 9.3 and is held at 7. A
    // field added to the list needs the divisor changed too.
    const double passo = std::min(kLinha, (altura - 10) / 10);
    for (const auto& c : campos) {
        Campo(x, yy, largura, passo, c.first, c.second, c.first != u"Pagador", c.first.startsWith(u"(=)"));
        yy += passo;
    }
}

// Returns 9 + 5 * 7 + 80 = 124 mm when detalhada, otherwise 94, however few lines there are to
// print.
double TDesenhoBoleto::Fatura(double x, double y, double largura, const TDadosBoleto& d,
                              const QString& titulo, bool detalhada) {
    Texto(x, y, largura, 8, titulo, Qt::AlignCenter, 12, true);
    double yy = y + 9;
    Campo(x, yy, largura * 0.65, kLinha, u"Emitente"_s, d.Beneficiario);
    Campo(x + largura * 0.65, yy, largura * 0.35, kLinha, u"CNPJ/CPF"_s, d.BeneficiarioDocumento);
    yy += kLinha;
    Campo(x, yy, largura, kLinha, u"Endereço"_s, d.BeneficiarioEndereco);
    yy += kLinha;
    Campo(x, yy, largura * 0.65, kLinha, u"Cliente"_s, d.Pagador);
    Campo(x + largura * 0.65, yy, largura * 0.35, kLinha, u"CNPJ/CPF"_s, d.PagadorDocumento);
    yy += kLinha;
    Campo(x, yy, largura, kLinha, u"Endereço"_s, d.PagadorEndereco);
    yy += kLinha;
    Campo(x, yy, largura * 0.25, kLinha, u"Nº do Documento"_s, d.NumeroDocumento);
    Campo(x + largura * 0.25, yy, largura * 0.25, kLinha, u"Competência"_s, d.Competencia);
    Campo(x + largura * 0.5, yy, largura * 0.25, kLinha, u"Vencimento"_s, d.Vencimento);
    Campo(x + largura * 0.75, yy, largura * 0.25, kLinha, u"Valor"_s, d.ValorDocumento, true, true);
    yy += kLinha;
    QStringList linhas = d.NotasFiscais;
    // Invoices stay ahead of the detail lines, so these are the first to be cut by the limit of 24
    // below. Without detalhada only invoices are listed, up to 14.
    if (detalhada) linhas << d.Detalhes;
    const double altura = detalhada ? 80 : 50;
    p_.drawRect(R(x, yy, largura, altura));
    Texto(x + 0.8, yy + 0.2, 80, 2.6, detalhada ? u"Discriminação"_s : u"Documentos"_s,
          Qt::AlignLeft | Qt::AlignTop, 5.5);
    Texto(x + 0.8, yy + 3.2, largura - 1.6, altura - 3.4, linhas.mid(0, detalhada ? 24 : 14).join(u'\n'),
          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, 7);
    return yy + altura - y;
}

// Fixed height of 10 + 2 * 7 + 14 = 38 mm, returned for placing what follows. The second row
// splits the right column in half for due date and amount.
double TDesenhoBoleto::Entrega(double x, double y, double largura, const TDadosBoleto& d) {
    Cabecalho(x, y, largura, d, u"Comprovante de Entrega"_s);
    double yy = y + 10;
    const double esquerda = largura - kColunaDireita;
    Campo(x, yy, esquerda, kLinha, u"Beneficiário"_s, d.Beneficiario);
    Campo(x + esquerda, yy, kColunaDireita, kLinha, u"Nosso Número"_s, d.NossoNumero, true);
    yy += kLinha;
    Campo(x, yy, esquerda * 0.6, kLinha, u"Pagador"_s, d.Pagador);
    Campo(x + esquerda * 0.6, yy, esquerda * 0.4, kLinha, u"Nº do Documento"_s, d.NumeroDocumento);
    Campo(x + esquerda, yy, kColunaDireita * 0.5, kLinha, u"Vencimento"_s, d.Vencimento);
    Campo(x + esquerda + kColunaDireita * 0.5, yy, kColunaDireita * 0.5, kLinha, u"Valor"_s, d.ValorDocumento,
          true);
    yy += kLinha;
    p_.drawRect(R(x, yy, largura, 14));
    Texto(x + 1, yy + 0.5, largura - 2, 4, u"Recebi(emos) o boleto com as características acima."_s,
          Qt::AlignLeft | Qt::AlignTop, 7);
    Texto(x + 1, yy + 8, largura * 0.35, 5, u"Data: ____/____/______"_s, Qt::AlignLeft | Qt::AlignVCenter,
          7.5);
    Texto(x + largura * 0.35, yy + 8, largura * 0.65 - 1, 5,
          u"Assinatura: ________________________________"_s, Qt::AlignLeft | Qt::AlignVCenter, 7.5);
    return yy + 14 - y;
}

void TDesenhoBoleto::LinhaCorte(double x, double y, double largura) {
    QPen pen = p_.pen();
    // Kept so that the dashes do not carry over into the frames drawn after the cut line.
    const QPen anterior = pen;
    pen.setStyle(Qt::DashLine);
    p_.setPen(pen);
    p_.drawLine(QPointF(P(x), P(y)), QPointF(P(x + largura), P(y)));
    p_.setPen(anterior);
    // The caption sits above the line, so the 3 mm before y must be free.
    Texto(x, y - 3, largura, 2.8, u"Corte na linha pontilhada"_s, Qt::AlignRight | Qt::AlignBottom, 5.5);
}

// Gives the paper length before anything is drawn and must stay at or above what Termica uses.
// With eight instructions it gives 275 mm against the 232 where Termica ends. Its 9 * 6 stands for
// the nine boxes there, so another field needs another 6 mm here.
double TDesenhoBoleto::AlturaTermica(const TDadosBoleto& d) {
    return 60 + 9 * 6 + 4 * std::min<qsizetype>(d.Instrucoes.size(), 8) + 103 + 2 * 8 + 10;
}

double TDesenhoBoleto::Termica(double largura, const TDadosBoleto& d) {
    const double x = 2, w = largura - 4;
    double yy = 3;
    Texto(x, yy, w, 6, d.BancoNome + u"  "_s + d.BancoCodigo, Qt::AlignCenter, 10, true);
    yy += 7;
    Texto(x, yy, w, 5, d.LinhaDigitavel, Qt::AlignCenter, PontosQueCabem(d.LinhaDigitavel, w, 8, true), true);
    yy += 7;
    const QPair<QString, QString> campos[] = {
        {u"Vencimento"_s, d.Vencimento},
        {u"(=) Valor do Documento"_s, d.ValorDocumento},
        {u"Beneficiário"_s, d.Beneficiario + u" - "_s + d.BeneficiarioDocumento},
        {u"Agência/Código do Beneficiário"_s, d.AgenciaCodigo},
        {u"Nosso Número"_s, d.NossoNumero},
        {u"Nº do Documento"_s, d.NumeroDocumento},
        {u"Data do Documento"_s, d.DataDocumento},
        {u"Pagador"_s, d.Pagador + u" - "_s + d.PagadorDocumento},
        {u"Local de Pagamento"_s, d.LocalPagamento},
    };
    for (const auto& c : campos) {
        Campo(x, yy, w, 6, c.first, c.second, false, c.first.startsWith(u"(=)") || c.first == u"Vencimento");
        yy += 6;
    }
    // The same limit of eight as in AlturaTermica; raising it in one place only would break the
    // match between page length and content.
    const qsizetype n = std::min<qsizetype>(d.Instrucoes.size(), 8);
    Texto(x, yy + 1, w, 4 * n + 2, d.Instrucoes.mid(0, n).join(u'\n'),
          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, 6);
    yy += 4 * n + 4;
    // 103 mm of bars do not fit across the roll: they run along it, quiet zones above and below.
    CodigoBarras((largura - 13) / 2, yy + 8, 13, d.CodigoBarras, true);
    yy += 103 + 16;
    Texto(x, yy, w, 4, u"Autenticação Mecânica - Ficha de Compensação"_s, Qt::AlignCenter, 6);
    return yy + 6;
}

void TDesenhoBoleto::CodigoBarras(double x, double y, double altura, const QString& codigo, bool vertical) {
    const QImage img = report::DesenharBarras(u"itf"_s, codigo, false).convertToFormat(QImage::Format_RGB32);
    // Bars run the full height, so one row from the middle is enough to read them all. No black
    // there means nothing could be rendered, and nothing is drawn.
    const auto corridas = CorridasPretas(img, img.height() / 2);
    if (corridas.isEmpty()) return;
    // The shortest run is taken as one narrow bar and sets the scale from pixels to millimetres.
    // If it is 2 pixels wide, a run of 6 becomes 3 * 0.254 = 0.762 mm, whatever size the image was
    // rendered at.
    int estreito = corridas.first().second;
    for (const auto& c : corridas)
        estreito = std::min(estreito, c.second);
    const int inicio = corridas.first().first;
    QPainterPath barras;
    barras.setFillRule(Qt::WindingFill);
    for (const auto& c : corridas) {
        // Measured from the first bar, which drops any margin in the image: x, or y when vertical,
        // is where the first bar begins, and the caller leaves the quiet zone.
        const double pos = double(c.first - inicio) / estreito * kModuloEstreito;
        const double tam = double(c.second) / estreito * kModuloEstreito;
        barras.addRect(vertical ? R(x, y + pos, altura, tam) : R(x + pos, y, tam, altura));
    }
    p_.fillPath(barras, Qt::black);
}

void TDesenhoBoleto::QrCode(double x, double y, double lado, const QString& texto) {
    const QImage img =
        report::DesenharBarras(u"qrcode"_s, texto, false).convertToFormat(QImage::Format_RGB32);
    if (img.width() == 0) return;
    // The longer side of the image is fitted to lado, including any margin it has: 340 pixels over
    // 34 mm make 0.1 mm per pixel.
    const double px = lado / std::max(img.width(), img.height());
    QPainterPath modulos;
    // Rows of runs touch each other along their edges. Filling them as one path avoids the light
    // seams that separate antialiased fills can leave, and the winding rule keeps any overlap
    // black.
    modulos.setFillRule(Qt::WindingFill);
    for (int linha = 0; linha < img.height(); ++linha)
        for (const auto& c : CorridasPretas(img, linha))
            modulos.addRect(R(x + c.first * px, y + linha * px, c.second * px, px));
    p_.fillPath(modulos, Qt::black);
}

} // namespace qelt::printouts
