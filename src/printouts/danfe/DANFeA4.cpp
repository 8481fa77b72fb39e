/*
 * Draws an NF-e on A4 pages in millimetres. The constructor plans the pages: it adds up the
 * heights of the fixed blocks and the item rows and stores a range of item indexes for each page.
 * Desenhar later draws one page from its range, handing the `y` returned by one block to the next.
 * Planned and drawn heights must agree, so both sides share the layout constants,
 * QuebrarDescricao, alturaItem and alturaFatura; a block that changes height has to change in the
 * constructor's sum too. Impressao wraps the drawing as a print job.
 */
#include "printouts/danfe/DANFeA4.h"

#include "platform/report/Barras.h"
#include "printouts/danfe/PincelMM.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace qelt::printouts::danfe {

namespace {

// Millimetres from the page's top left corner. The printable area runs from 5 to 205 across and
// ends at 292, which leaves 5 mm at the bottom for the line with system and site.
constexpr double kEsqA4 = 5, kLarguraA4 = 200, kAlturaA4 = 297, kBaseA4 = 292;
// The stub takes 5 to 21 and the first page's header starts at 24; the cut line falls between them
// at 22.5.
constexpr double kTopoCanhoto = 5, kAlturaCanhoto = 16, kTopoCabecalho1 = 24;
// The 48 mm of the header are its 34 mm of boxes plus two field rows of 7, as desenharCabecalho
// draws them.
constexpr double kAlturaCabecalho = 48, kLinhaCampo = 7, kTituloBloco = 3;
constexpr double kAlturaAdicionais = 28, kAlturaISSQN = 10;
constexpr double kLinhaItem = 2.6, kCabecalhoItens = 6;
// Descriptions wrap by character count, not by measured width, so this limit goes with the
// description column's width and the font size used in desenharItens.
constexpr int kCaracteresDescricao = 40;

// One column of the item table. The table's order is also the order of `valores` in desenharItens,
// and the alignment there goes by position, so a column added or moved must be changed in all
// three places.
struct ColunaItemA4 {
    const char* rotulo;
    double largura;
};
// Widths add up to the printable width of 200 mm.
constexpr ColunaItemA4 kColunasItemA4[] = {{"CÓDIGO PRODUTO", 16},
                                           {"DESCRIÇÃO DO PRODUTO / SERVIÇO", 54},
                                           {"NCM/SH", 12},
                                           {"O/CST", 8},
                                           {"CFOP", 8},
                                           {"UN", 8},
                                           {"QUANT.", 12},
                                           {"VALOR UNIT.", 13},
                                           {"VALOR TOTAL", 13},
                                           {"VALOR DESC.", 11},
                                           {"B.CÁLC. ICMS", 12},
                                           {"VALOR ICMS", 10},
                                           {"VALOR IPI", 9},
                                           {"ALÍQ. ICMS", 7},
                                           {"ALÍQ. IPI", 7}};

QString V2(double v) {
    return FormatarValorDANFE(v, 2);
}

// Whole quantities print without decimals and others with four, so 3 stays whole while 1.5 gets
// four places. The tolerance absorbs floating-point noise around whole numbers.
QString QuantidadeA4(double q) {
    return FormatarValorDANFE(q, std::fabs(q - std::round(q)) < 1e-9 ? 0 : 4);
}

// Stretches the bar code image over the given rectangle. With no data it draws nothing and the
// caller's frame stays empty.
void DesenharBarrasA4(TPincelMM& c, double x, double y, double w, double h, const QString& dados) {
    if (dados.isEmpty()) return;
    const QImage img = report::DesenharBarras(QStringLiteral("code128"), dados, false);
    QPainter& p = c.Painter();
    p.save();
    // Smoothing would blur the edges between bars and spaces when the image is scaled. Save and
    // restore keep this setting from leaking into later drawing.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(c.R(x, y, w, h), img);
    p.restore();
}

} // namespace

// Breaks a description into lines of at most 40 characters, filling each with as many whole words
// as fit. Both alturaItem and desenharItens call it, so the height planned for a row matches the
// lines printed in it. Runs of white space, line breaks included, first collapse to one space.
QStringList TDANFeA4::QuebrarDescricao(const QString& descricao) {
    QStringList linhas;
    QString atual;
    for (const QString& palavra : descricao.simplified().split(u' ', Qt::SkipEmptyParts)) {
        QString resto = palavra;
        // The pending line is flushed first to keep the words in order. A word of 95 characters
        // gives two lines of 40, and the remaining 15 start the next line, where further words may
        // join them.
        while (resto.size() > kCaracteresDescricao) { // a word longer than the column is cut
            if (!atual.isEmpty()) linhas << atual;
            atual.clear();
            linhas << resto.left(kCaracteresDescricao);
            resto = resto.mid(kCaracteresDescricao);
        }
        // The 1 counts the joining space: 20 characters plus a word of 19 make exactly 40 and fit,
        // while a word of 20 starts a new line.
        if (atual.isEmpty())
            atual = resto;
        else if (atual.size() + 1 + resto.size() <= kCaracteresDescricao)
            atual += u' ' + resto;
        else {
            linhas << atual;
            atual = resto;
        }
    }
    // An empty description still yields one empty line, so its row keeps the height of one line
    // for the other columns.
    if (!atual.isEmpty() || linhas.isEmpty()) linhas << atual;
    return linhas;
}

// Row height in millimetres: three description lines give 3 × 2.6 + 0.6 = 8.4.
double TDANFeA4::alturaItem(size_t i) const {
    return QuebrarDescricao(c_.Itens[i].Descricao).size() * kLinhaItem + 0.6;
}

// Height of the invoice block with its title, or 0 when there is neither invoice text nor
// instalments. The text takes one line and the instalments go four to a line: a text and five
// instalments make 1 + 2 lines, so 3 + 1 + 12 = 16 mm. Dividing by 4.0 rather than 4 is what lets
// `ceil` round up.
double TDANFeA4::alturaFatura() const {
    if (c_.Duplicatas.empty() && c_.Fatura.isEmpty()) return 0;
    const double linhas = (c_.Fatura.isEmpty() ? 0 : 1) + std::ceil(c_.Duplicatas.size() / 4.0);
    return kTituloBloco + 1 + linhas * 4;
}

// Plans the pages once, from its own copy of the content; the page count is then known before any
// page is drawn, as the "FOLHA 1/3" text needs.
TDANFeA4::TDANFeA4(TConteudoDANFE conteudo) : c_(std::move(conteudo)) {
    if (c_.Resumido) { // the summary form: one page, no items
        paginas_.push_back(Faixa{});
        return;
    }
    // Top of the first page's footer, found by going up from the page base: 292 - 28 - 3 = 261, or
    // 248 when the service tax block is printed too. Desenhar repeats this formula, and the two
    // must stay equal.
    const double rodape =
        kBaseA4 - kAlturaAdicionais - kTituloBloco - (c_.vServ > 0 ? kAlturaISSQN + kTituloBloco : 0);
    // Where the first item row starts on page 1, adding the blocks in drawing order: header,
    // recipient, invoice, taxes, carrier, then the item title and column heads. Without an invoice
    // this is 146, which against a limit of 260 leaves 114 mm, or 35 rows of one line at 3.2 mm
    // each.
    double y = kTopoCabecalho1 + kAlturaCabecalho + (kTituloBloco + 3 * kLinhaCampo) + alturaFatura() +
               (kTituloBloco + 2 * kLinhaCampo) + (kTituloBloco + 3 * kLinhaCampo) + kTituloBloco +
               kCabecalhoItens;
    double limite = rodape - 1;
    Faixa f;
    for (size_t i = 0; i < c_.Itens.size(); ++i) {
        const double h = alturaItem(i);
        // The second condition keeps the first item of a page on it even when it is taller than
        // the space, so a break never leaves a page with an empty range.
        if (y + h > limite && i > f.Inicio) {
            f.Fim = i;
            paginas_.push_back(f);
            f.Inicio = i;
            // Later pages carry only the header and the items, without stub or footer: rows start
            // at 62 and may run to 291, room for 71 rows of one line.
            y = kTopoCanhoto + kAlturaCabecalho + kTituloBloco + kCabecalhoItens;
            limite = kBaseA4 - 1;
        }
        y += h;
    }
    // Closes the last range. It runs without items as well, so there is at least one page.
    f.Fim = c_.Itens.size();
    paginas_.push_back(f);
}

// The stub sits above the header on the first page of the full form. Its date and signature fields
// get empty values, to be filled in by hand.
void TDANFeA4::desenharCanhoto(TPincelMM& c) const {
    const double y = kTopoCanhoto;
    c.Retangulo(kEsqA4, y, 160, kAlturaCanhoto);
    c.Texto(kEsqA4, y, 160, 7,
            "RECEBEMOS DE " + c_.EmitNome +
                " OS PRODUTOS E/OU SERVIÇOS CONSTANTES DA NOTA FISCAL ELETRÔNICA INDICADA AO LADO",
            6);
    c.Campo(kEsqA4, y + 7, 40, kAlturaCanhoto - 7, QStringLiteral("DATA DE RECEBIMENTO"), QString());
    c.Campo(kEsqA4 + 40, y + 7, 120, kAlturaCanhoto - 7,
            QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), QString());
    c.Retangulo(kEsqA4 + 160, y, 40, kAlturaCanhoto);
    c.Texto(kEsqA4 + 160, y + 1, 40, 5, QStringLiteral("NF-e"), 10, true, Qt::AlignCenter);
    c.Texto(kEsqA4 + 160, y + 6, 40, 4, "Nº " + c_.Numero, 8, true, Qt::AlignCenter);
    c.Texto(kEsqA4 + 160, y + 10.5, 40, 4, "SÉRIE " + c_.Serie, 8, true, Qt::AlignCenter);
    c.Linha(kEsqA4, y + kAlturaCanhoto + 1.5, kEsqA4 + kLarguraA4, y + kAlturaCanhoto + 1.5, 0.2, true);
}

// Draws the header from `y` and returns the position below it, always `y` + 48. Three boxes share
// the width: 82 mm for the issuer, 30 for the title and 88 for the key.
double TDANFeA4::desenharCabecalho(TPincelMM& c, double y, int pagina) const {
    // Issuer
    c.Retangulo(kEsqA4, y, 82, 34);
    double xTexto = kEsqA4, wTexto = 82;
    const QImage logo = c_.Logo.isEmpty() ? QImage() : QImage(c_.Logo);
    // Testing the loaded image covers both a missing path and a file that cannot be read; in
    // either case the issuer's texts keep the full 82 mm.
    if (!logo.isNull()) {
        c.Imagem(kEsqA4 + 1, y + 1, 22, 32, logo);
        xTexto += 23;
        wTexto -= 23;
    }
    c.Texto(xTexto, y + 1, wTexto, 12, c_.EmitNome, 9, true, Qt::AlignCenter);
    c.Texto(xTexto, y + 13, wTexto, 20, c_.EmitEndereco.join(u'\n'), 7, false,
            Qt::AlignHCenter | Qt::AlignTop);

    // DANFE box
    const double xd = kEsqA4 + 82;
    c.Retangulo(xd, y, 30, 34);
    c.Texto(xd, y + 0.5, 30, 5, QStringLiteral("DANFE"), 12, true, Qt::AlignCenter);
    c.Texto(xd, y + 5.5, 30, 6,
            c_.Resumido ? QStringLiteral("DANFE SIMPLIFICADO")
                        : QStringLiteral("DOCUMENTO AUXILIAR DA NOTA FISCAL ELETRÔNICA"),
            c_.Resumido ? 6 : 5, c_.Resumido, Qt::AlignCenter);
    c.Texto(xd + 1, y + 12, 20, 3, QStringLiteral("0 - ENTRADA"), 6);
    c.Texto(xd + 1, y + 15, 20, 3, QStringLiteral("1 - SAÍDA"), 6);
    c.Retangulo(xd + 22, y + 12.5, 5, 5);
    c.Texto(xd + 22, y + 12.5, 5, 5, QString::number(c_.TipoNF), 10, true, Qt::AlignCenter);
    c.Texto(xd, y + 19, 30, 4, "Nº " + c_.Numero, 8, true, Qt::AlignCenter);
    c.Texto(xd, y + 23, 30, 4, "SÉRIE " + c_.Serie, 8, true, Qt::AlignCenter);
    // Numbers the page against the planned total, so this works only once the constructor has
    // filled `paginas_`.
    c.Texto(xd, y + 27.5, 30, 4, QStringLiteral("FOLHA %1/%2").arg(pagina).arg(Paginas()), 7, false,
            Qt::AlignCenter);

    // Key
    const double xc = xd + 30, wc = kLarguraA4 - 112;
    c.Retangulo(xc, y, wc, 13);
    DesenharBarrasA4(c, xc + 4, y + 1, wc - 8, 11, c_.Chave);
    c.Campo(xc, y + 13, wc, 8, QStringLiteral("CHAVE DE ACESSO"), c_.ChaveFormatada, Qt::AlignHCenter, 7.5,
            false, false);
    c.Retangulo(xc, y + 21, wc, 13);
    // In this contingency mode a second bar code takes the place of the consultation text, and
    // further down the same data, formatted like a key, replaces the protocol field.
    if (c_.ContingenciaFS)
        DesenharBarrasA4(c, xc + 6, y + 22, wc - 12, 11, c_.DadosContingencia);
    else
        c.Texto(xc, y + 21, wc, 13,
                QStringLiteral(
                    "Consulta de autenticidade no portal nacional da NF-e www.nfe.fazenda.gov.br/portal "
                    "ou no site da Sefaz Autorizadora"),
                7, false, Qt::AlignCenter);

    y += 34;
    c.Campo(kEsqA4, y, 112, kLinhaCampo, QStringLiteral("NATUREZA DA OPERAÇÃO"), c_.NaturezaOperacao);
    if (c_.ContingenciaFS)
        c.Campo(xc, y, wc, kLinhaCampo, QStringLiteral("DADOS DA NF-e"),
                FormatarChaveDANFE(c_.DadosContingencia), Qt::AlignHCenter);
    else
        c.Campo(xc, y, wc, kLinhaCampo, QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"), c_.Protocolo,
                Qt::AlignHCenter);
    y += kLinhaCampo;
    c.Campo(kEsqA4, y, 67, kLinhaCampo, QStringLiteral("INSCRIÇÃO ESTADUAL"), c_.EmitIE);
    c.Campo(kEsqA4 + 67, y, 67, kLinhaCampo, QStringLiteral("INSCRIÇÃO ESTADUAL DO SUBST. TRIB."),
            c_.EmitIEST);
    c.Campo(kEsqA4 + 134, y, 66, kLinhaCampo, QStringLiteral("CNPJ"), c_.EmitCNPJ);
    return y + kLinhaCampo;
}

// Three rows of fields under a title, 24 mm in all, as the constructor counts them. The widths of
// each row add up to 200, so one field can only grow at the cost of another.
double TDANFeA4::desenharDestinatario(TPincelMM& c, double y) const {
    c.Titulo(kEsqA4, y, QStringLiteral("DESTINATÁRIO / REMETENTE"));
    y += kTituloBloco;
    const double x = kEsqA4;
    c.Campo(x, y, 120, kLinhaCampo, QStringLiteral("NOME / RAZÃO SOCIAL"), c_.DestNome);
    c.Campo(x + 120, y, 45, kLinhaCampo, QStringLiteral("CNPJ / CPF"), c_.DestDocumento, Qt::AlignHCenter);
    c.Campo(x + 165, y, 35, kLinhaCampo, QStringLiteral("DATA DA EMISSÃO"), c_.DataEmissao, Qt::AlignHCenter);
    y += kLinhaCampo;
    c.Campo(x, y, 95, kLinhaCampo, QStringLiteral("ENDEREÇO"), c_.DestEndereco);
    c.Campo(x + 95, y, 45, kLinhaCampo, QStringLiteral("BAIRRO / DISTRITO"), c_.DestBairro);
    c.Campo(x + 140, y, 25, kLinhaCampo, QStringLiteral("CEP"), c_.DestCEP, Qt::AlignHCenter);
    c.Campo(x + 165, y, 35, kLinhaCampo, QStringLiteral("DATA DA SAÍDA/ENTRADA"), c_.DataSaida,
            Qt::AlignHCenter);
    y += kLinhaCampo;
    c.Campo(x, y, 70, kLinhaCampo, QStringLiteral("MUNICÍPIO"), c_.DestMunicipio);
    c.Campo(x + 70, y, 35, kLinhaCampo, QStringLiteral("FONE / FAX"), c_.DestFone);
    c.Campo(x + 105, y, 10, kLinhaCampo, QStringLiteral("UF"), c_.DestUF, Qt::AlignHCenter);
    c.Campo(x + 115, y, 50, kLinhaCampo, QStringLiteral("INSCRIÇÃO ESTADUAL"), c_.DestIE);
    c.Campo(x + 165, y, 35, kLinhaCampo, QStringLiteral("HORA DA SAÍDA/ENTRADA"), c_.HoraSaida,
            Qt::AlignHCenter);
    return y + kLinhaCampo;
}

// Draws nothing and returns `y` unchanged when the height is 0, so the next block moves up just as
// the constructor planned.
double TDANFeA4::desenharFatura(TPincelMM& c, double y) const {
    const double altura = alturaFatura();
    if (altura == 0) return y;
    c.Titulo(kEsqA4, y, QStringLiteral("FATURA / DUPLICATAS"));
    y += kTituloBloco;
    c.Retangulo(kEsqA4, y, kLarguraA4, altura - kTituloBloco);
    double yl = y + 0.5;
    if (!c_.Fatura.isEmpty()) {
        c.Texto(kEsqA4, yl, kLarguraA4, 4, c_.Fatura, 7);
        yl += 4;
    }
    for (size_t i = 0; i < c_.Duplicatas.size(); ++i) {
        const TDuplicataDANFE& d = c_.Duplicatas[i];
        // Fills four columns of 50 mm row by row: index 5 goes to the second column of the second
        // row, at x = 55.
        const double x = kEsqA4 + (i % 4) * 50;
        c.Texto(x, yl + (i / 4) * 4, 50, 4,
                "Nº " + d.Numero + "  Venc. " + d.Vencimento + "  R$ " + V2(d.Valor), 6.5);
    }
    // `y` already stands below the title, whose height is part of `altura`, so it is taken off
    // again here.
    return y + altura - kTituloBloco;
}

// Two rows of eight fields, 25 mm each, under a title: 17 mm in all, as planned in the
// constructor.
double TDANFeA4::desenharImposto(TPincelMM& c, double y) const {
    c.Titulo(kEsqA4, y, QStringLiteral("CÁLCULO DO IMPOSTO"));
    y += kTituloBloco;
    const std::pair<const char*, double> linha1[] = {
        {"BASE DE CÁLC. DO ICMS", c_.vBC},     {"VALOR DO ICMS", c_.vICMS},
        {"BASE DE CÁLC. ICMS S.T.", c_.vBCST}, {"VALOR DO ICMS SUBST.", c_.vST},
        {"V. IMP. IMPORTAÇÃO", c_.vII},        {"VALOR DO PIS", c_.vPIS},
        {"V. TOT. TRIB.", c_.vTotTrib},        {"V. TOTAL PRODUTOS", c_.vProd}};
    const std::pair<const char*, double> linha2[] = {
        {"VALOR DO FRETE", c_.vFrete},         {"VALOR DO SEGURO", c_.vSeg}, {"DESCONTO", c_.vDesc},
        {"OUTRAS DESPESAS", c_.vOutro},        {"VALOR TOTAL IPI", c_.vIPI}, {"VALOR DA COFINS", c_.vCOFINS},
        {"VALOR DO FCP", c_.vFCP + c_.vFCPST}, {"V. TOTAL DA NOTA", c_.vNF}};
    // Both arrays are read with the same index and need exactly eight entries each. The flag `i ==
    // 7` singles out the note's total, the last field of the second row.
    for (int i = 0; i < 8; ++i) {
        c.Campo(kEsqA4 + i * 25, y, 25, kLinhaCampo, QString::fromUtf8(linha1[i].first), V2(linha1[i].second),
                Qt::AlignRight);
        c.Campo(kEsqA4 + i * 25, y + kLinhaCampo, 25, kLinhaCampo, QString::fromUtf8(linha2[i].first),
                V2(linha2[i].second), Qt::AlignRight, 8, i == 7);
    }
    return y + 2 * kLinhaCampo;
}

// Three rows under a title, 24 mm like the recipient block; here too the widths in each row add up
// to 200.
double TDANFeA4::desenharTransporte(TPincelMM& c, double y) const {
    c.Titulo(kEsqA4, y, QStringLiteral("TRANSPORTADOR / VOLUMES TRANSPORTADOS"));
    y += kTituloBloco;
    const double x = kEsqA4;
    c.Campo(x, y, 60, kLinhaCampo, QStringLiteral("NOME / RAZÃO SOCIAL"), c_.TranspNome);
    c.Campo(x + 60, y, 35, kLinhaCampo, QStringLiteral("FRETE POR CONTA"), c_.ModalidadeFrete, Qt::AlignLeft,
            6);
    c.Campo(x + 95, y, 25, kLinhaCampo, QStringLiteral("CÓDIGO ANTT"), c_.RNTC);
    c.Campo(x + 120, y, 25, kLinhaCampo, QStringLiteral("PLACA DO VEÍCULO"), c_.Placa);
    c.Campo(x + 145, y, 10, kLinhaCampo, QStringLiteral("UF"), c_.PlacaUF, Qt::AlignHCenter);
    c.Campo(x + 155, y, 45, kLinhaCampo, QStringLiteral("CNPJ / CPF"), c_.TranspDocumento);
    y += kLinhaCampo;
    c.Campo(x, y, 95, kLinhaCampo, QStringLiteral("ENDEREÇO"), c_.TranspEndereco);
    c.Campo(x + 95, y, 50, kLinhaCampo, QStringLiteral("MUNICÍPIO"), c_.TranspMunicipio);
    c.Campo(x + 145, y, 10, kLinhaCampo, QStringLiteral("UF"), c_.TranspUF, Qt::AlignHCenter);
    c.Campo(x + 155, y, 45, kLinhaCampo, QStringLiteral("INSCRIÇÃO ESTADUAL"), c_.TranspIE);
    y += kLinhaCampo;
    c.Campo(x, y, 25, kLinhaCampo, QStringLiteral("QUANTIDADE"), c_.VolQuantidade, Qt::AlignRight);
    c.Campo(x + 25, y, 35, kLinhaCampo, QStringLiteral("ESPÉCIE"), c_.VolEspecie);
    c.Campo(x + 60, y, 35, kLinhaCampo, QStringLiteral("MARCA"), c_.VolMarca);
    c.Campo(x + 95, y, 35, kLinhaCampo, QStringLiteral("NUMERAÇÃO"), c_.VolNumeracao);
    c.Campo(x + 130, y, 35, kLinhaCampo, QStringLiteral("PESO BRUTO"), c_.VolPesoBruto, Qt::AlignRight);
    c.Campo(x + 165, y, 35, kLinhaCampo, QStringLiteral("PESO LÍQUIDO"), c_.VolPesoLiquido, Qt::AlignRight);
    return y + kLinhaCampo;
}

// Draws the column heads and the rows of `faixa`, then rules the table down to `limite` even if
// the rows end earlier. It does not check for overflow: the range was chosen in the constructor to
// fit the same start and limit.
double TDANFeA4::desenharItens(TPincelMM& c, double y, const Faixa& faixa, double limite) const {
    c.Titulo(kEsqA4, y, QStringLiteral("DADOS DOS PRODUTOS / SERVIÇOS"));
    y += kTituloBloco;
    double x = kEsqA4;
    for (const ColunaItemA4& col : kColunasItemA4) {
        c.Retangulo(x, y, col.largura, kCabecalhoItens);
        // The box is 0.3 mm wider than the column on each side, giving long heads a little more
        // room.
        c.Texto(x - 0.3, y, col.largura + 0.6, kCabecalhoItens, QString::fromUtf8(col.rotulo), 4.5, false,
                Qt::AlignCenter);
        x += col.largura;
    }
    y += kCabecalhoItens;
    const double topo = y;
    for (size_t i = faixa.Inicio; i < faixa.Fim; ++i) {
        const TItemDANFE& it = c_.Itens[i];
        const QStringList desc = QuebrarDescricao(it.Descricao);
        // One text for each entry of `kColunasItemA4`, in the same order. The loop below indexes
        // this array by column, so a column without its value here would read past the end.
        const QString valores[] = {
            it.Codigo,
            desc.join(u'\n'),
            it.NCM,
            it.CST,
            it.CFOP,
            it.Unidade,
            c_.Casas.Quantidade >= 0 ? FormatarValorDANFE(it.Quantidade, c_.Casas.Quantidade)
                                     : QuantidadeA4(it.Quantidade),
            FormatarValorDANFE(it.ValorUnitario, c_.Casas.ValorUnitario >= 0 ? c_.Casas.ValorUnitario : 4),
            V2(it.ValorTotal),
            V2(it.Desconto),
            V2(it.BaseICMS),
            V2(it.ValorICMS),
            V2(it.ValorIPI),
            V2(it.AliquotaICMS),
            V2(it.AliquotaIPI)};
        // The same height the constructor used to plan the page; any other would push rows past
        // the limit.
        const double h = alturaItem(i);
        x = kEsqA4;
        int n = 0;
        for (const ColunaItemA4& col : kColunasItemA4) {
            // Code and description go left, the next four columns are centred, and from index 6,
            // the quantity, on the numbers go right.
            const int alinhamento = n == 1 || n == 0 ? Qt::AlignLeft | Qt::AlignTop
                                    : n >= 6         ? Qt::AlignRight | Qt::AlignTop
                                                     : Qt::AlignHCenter | Qt::AlignTop;
            c.Texto(x, y + 0.3, col.largura, h, valores[n], 5.5, false, alinhamento);
            x += col.largura;
            ++n;
        }
        y += h;
        c.Linha(kEsqA4, y, kEsqA4 + kLarguraA4, y, 0.05);
    }
    // Column rules down to the end of the item area.
    x = kEsqA4;
    for (const ColunaItemA4& col : kColunasItemA4) {
        c.Linha(x, topo, x, limite);
        x += col.largura;
    }
    // After the loop `x` stands at the table's right edge, 205, where this closing rule goes.
    c.Linha(x, topo, x, limite);
    c.Linha(kEsqA4, limite, kEsqA4 + kLarguraA4, limite);
    return limite;
}

// Draws the footer from `y` down. On the first page of the full form it ends exactly at the base
// of 292: 261 + 3 + 28, or 248 + 13 + 3 + 28 with the service tax block, which appears only when
// `vServ` is positive.
void TDANFeA4::desenharAdicionais(TPincelMM& c, double y) const {
    if (c_.vServ > 0) {
        c.Titulo(kEsqA4, y, QStringLiteral("CÁLCULO DO ISSQN"));
        y += kTituloBloco;
        c.Campo(kEsqA4, y, 50, kAlturaISSQN, QStringLiteral("INSCRIÇÃO MUNICIPAL"), c_.EmitIM);
        c.Campo(kEsqA4 + 50, y, 50, kAlturaISSQN, QStringLiteral("VALOR TOTAL DOS SERVIÇOS"), V2(c_.vServ),
                Qt::AlignRight);
        c.Campo(kEsqA4 + 100, y, 50, kAlturaISSQN, QStringLiteral("BASE DE CÁLCULO DO ISSQN"), V2(c_.vBCISS),
                Qt::AlignRight);
        c.Campo(kEsqA4 + 150, y, 50, kAlturaISSQN, QStringLiteral("VALOR DO ISSQN"), V2(c_.vISS),
                Qt::AlignRight);
        y += kAlturaISSQN;
    }
    c.Titulo(kEsqA4, y, QStringLiteral("DADOS ADICIONAIS"));
    y += kTituloBloco;
    // Only texts that are present are joined, so there are no blank lines; the test environment
    // warning comes first.
    QStringList info;
    if (c_.Homologacao) info << QStringLiteral("NF-e EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
    if (!c_.TextoContingencia.isEmpty()) info << c_.TextoContingencia;
    if (!c_.InformacoesComplementares.isEmpty()) info << c_.InformacoesComplementares;
    if (!c_.TextoTributos.isEmpty()) info << c_.TextoTributos;
    c.Retangulo(kEsqA4, y, 140, kAlturaAdicionais);
    c.Texto(kEsqA4, y + 0.2, 140, 2.4, QStringLiteral("INFORMAÇÕES COMPLEMENTARES"), 5, false,
            Qt::AlignLeft | Qt::AlignTop);
    // Starts below the 2.4 mm label and stops 0.2 mm above the frame: 28 - 2.8 leaves 25.2 mm for
    // the text.
    c.Texto(kEsqA4, y + 2.6, 140, kAlturaAdicionais - 2.8, info.join(u'\n'), 6.5, false,
            Qt::AlignLeft | Qt::AlignTop);
    c.Retangulo(kEsqA4 + 140, y, 60, kAlturaAdicionais);
    c.Texto(kEsqA4 + 140, y + 0.2, 60, 2.4, QStringLiteral("RESERVADO AO FISCO"), 5, false,
            Qt::AlignLeft | Qt::AlignTop);
    c.Texto(kEsqA4 + 140, y + 2.6, 60, kAlturaAdicionais - 2.8, c_.InformacoesFisco, 6.5, false,
            Qt::AlignLeft | Qt::AlignTop);
}

// Large translucent notices across the page. Cancellation can appear together with another mark,
// but the test environment mark excludes the unauthorised one, and a note in contingency is not
// marked as unauthorised. If no condition applies, nothing is drawn.
void TDANFeA4::desenharMarcas(TPincelMM& c) const {
    QStringList marcas;
    if (c_.Cancelada) marcas << QStringLiteral("NF-e CANCELADA");
    if (c_.Homologacao)
        marcas << QStringLiteral("SEM VALOR FISCAL");
    else if (!c_.Autorizada && !c_.Contingencia)
        marcas << QStringLiteral("NF-e NÃO AUTORIZADA");
    if (marcas.isEmpty()) return;
    c.Texto(kEsqA4, 170, kLarguraA4, 40, marcas.join(u'\n'), 28, true, Qt::AlignCenter,
            c_.Cancelada ? QColor(200, 0, 0, 150) : QColor(120, 120, 120, 120));
}

// Draws one page onto any painter, `ppm` being the scale handed to the millimetre brush. Nothing
// in the plan changes here, so pages can be drawn repeatedly and in any order.
void TDANFeA4::Desenhar(QPainter& p, double ppm, int pagina) const {
    TPincelMM c(p, ppm);
    // Pages are numbered from 1 and the ranges from 0.
    const Faixa& faixa = paginas_.at(static_cast<size_t>(pagina - 1));
    double y;
    double limite;
    if (c_.Resumido) {
        // Issuer, key and protocol, recipient, totals and the additional data; no stub,
        // invoice, carrier or item lines.
        y = desenharCabecalho(c, kTopoCanhoto, pagina);
        y = desenharDestinatario(c, y);
        y = desenharImposto(c, y);
        // Here the additional data follow the taxes directly, 2 mm below, instead of standing at
        // the foot of the page.
        desenharAdicionais(c, y + 2);
    } else if (pagina == 1) {
        desenharCanhoto(c);
        y = desenharCabecalho(c, kTopoCabecalho1, pagina);
        y = desenharDestinatario(c, y);
        y = desenharFatura(c, y);
        y = desenharImposto(c, y);
        y = desenharTransporte(c, y);
        const double rodape =
            kBaseA4 - kAlturaAdicionais - kTituloBloco - (c_.vServ > 0 ? kAlturaISSQN + kTituloBloco : 0);
        limite = rodape - 1;
        // The returned position is not needed, as the footer has its own fixed place 1 mm below
        // `limite`.
        desenharItens(c, y, faixa, limite);
        desenharAdicionais(c, rodape);
    } else {
        y = desenharCabecalho(c, kTopoCanhoto, pagina);
        limite = kBaseA4 - 1;
        desenharItens(c, y, faixa, limite);
    }
    c.Texto(kEsqA4, kBaseA4 + 0.3, 120, 3, c_.Sistema, 5.5);
    c.Texto(kEsqA4 + 120, kBaseA4 + 0.3, 80, 3, c_.Site, 5.5, false, Qt::AlignRight | Qt::AlignVCenter);
    // Last, so that the marks lie over the finished page.
    desenharMarcas(c);
}

// The drawing function keeps a pointer to this object, so the object must outlive the returned
// print job and stay where it is.
std::unique_ptr<TImpressao> TDANFeA4::Impressao() const {
    return std::make_unique<TImpressaoPaginas>(
        QSizeF(210, kAlturaA4), Paginas(),
        [this](QPainter& p, double ppm, int pagina) { Desenhar(p, ppm, pagina); }, "DANFE " + c_.Chave);
}

} // namespace qelt::printouts::danfe
