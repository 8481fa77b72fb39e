/*
 * Lays an NFC-e out as a report of up to three bands: a title band with the issuer, a detail band
 * over the item rows and a summary band with what follows them. The constructor settles the page
 * model first, since the builder methods derive widths and font sizes from it, then runs them in
 * printing order. A helper fills the title and summary bands, stacking texts downwards by measured
 * height and handing each to the report as a numbered variable. Items go as ready-formatted
 * strings into an in-memory data set, whose fields the detail band names.
 */
#include "printouts/danfe/DANFCeRelatorio.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <cmath>

namespace qelt::printouts::danfe {

using report::TBandaRelatorio;
using report::TItemRelatorio;
using report::TTipoBanda;
using report::TTipoItem;

namespace {
constexpr double kMmPorPonto = 25.4 / 72;
}

// Stacks lines of text in one band, each text held in a report variable so that brackets
// in a note's texts are never read as expressions.
class TBandaDANFCe {
public:
    // `largura` is the usable width in millimetres and `pontos` the base font size. The band is
    // held by reference, so no other band should be pushed into the model while this object is in
    // use. The class stays outside the unnamed namespaces because the header befriends the one in
    // the enclosing namespace; moved inside, it would be a different class without access to `r_`
    // and `variaveis_`.
    TBandaDANFCe(TDANFCeRelatorio& d, TBandaRelatorio& b, double largura, double pontos)
        : d_(d), b_(b), largura_(largura), pontos_(pontos) {}

    // The next free position from the band's top, in millimetres. Linha, Par and Separador move it
    // down; Texto does not, so a caller that places texts itself must set it afterwards.
    double Y = 0;

    // Height a text takes at a width, measured as the engine draws it: word-wrapped inside
    // half a millimetre on each side, at 300 dpi.
    double Altura(const QString& texto, double w, double pontos, bool negrito = false) const {
        // Built once and shared by all calls, only to give the font metrics a resolution: 11811
        // dots per metre is 300 dpi, the same scale as `pixelsPorMm` below.
        static const QImage medida = [] {
            QImage img(1, 1, QImage::Format_RGB32);
            img.setDotsPerMeterX(11811);
            img.setDotsPerMeterY(11811);
            return img;
        }();
        QFont f(d_.r_.Modelo.Familia);
        f.setPointSizeF(pontos);
        f.setBold(negrito);
        const QFontMetricsF fm(f, &medida);
        const double pixelsPorMm = 300 / 25.4;
        // The rectangle is practically unlimited in height, so only the width forces a wrap. Line
        // breaks in the text count too, which lets callers join several lines and still get the
        // full height.
        const QRectF r = fm.boundingRect(QRectF(0, 0, (w - 1) * pixelsPorMm, 1e6), Qt::TextWordWrap, texto);
        return r.height() / pixelsPorMm + 0.3;
    }
    // Callers read `Altura` from the returned item at once and do not keep the reference, since a
    // later push into the band may move the items.
    TItemRelatorio& Texto(double x, double y, double w, const QString& texto, double pontos, bool negrito,
                          Qt::Alignment alinhamento) {
        TItemRelatorio it;
        it.Tipo = TTipoItem::tiTexto;
        it.X = x;
        it.Y = y;
        it.Largura = w;
        it.Altura = Altura(texto, w, pontos, negrito);
        it.Tamanho = pontos;
        it.Negrito = negrito;
        // Has to agree with Altura, which measures with word wrap.
        it.QuebraLinha = true;
        it.Alinhamento = alinhamento | Qt::AlignTop;
        it.Texto = Variavel(texto);
        b_.Itens.push_back(it);
        return b_.Itens.back();
    }
    // A full-width line; returns its height.
    double Linha(const QString& texto, bool negrito = false, Qt::Alignment a = Qt::AlignHCenter,
                 double escala = 1) {
        // An empty text adds no item and takes no height, so callers pass optional fields without
        // testing them.
        if (texto.isEmpty()) return 0;
        const double h = Texto(0, Y, largura_, texto, pontos_ * escala, negrito, a).Altura;
        Y += h;
        return h;
    }
    // Two texts on one line: a label on the left, a value on the right.
    void Par(const QString& esquerda, const QString& direita, bool negrito = false) {
        // The two boxes share the strip from 60% to 70% of the width. On 74 mm the label may reach
        // 51.8 mm and the value box starts at 44.4 mm.
        const double h1 = Texto(0, Y, largura_ * 0.7, esquerda, pontos_, negrito, Qt::AlignLeft).Altura;
        const double h2 =
            Texto(largura_ * 0.6, Y, largura_ * 0.4, direita, pontos_, negrito, Qt::AlignRight).Altura;
        // The taller text decides where the next line starts, so a wrapped label pushes the
        // following line down.
        Y += std::max(h1, h2);
    }
    void Separador() {
        TItemRelatorio it;
        it.Tipo = TTipoItem::tiLinha;
        it.X = 0;
        // The rule sits in the middle of the 1 mm that a separator takes.
        it.Y = Y + 0.5;
        it.Largura = largura_;
        it.Altura = 0;
        it.Espessura = 0.15;
        b_.Itens.push_back(it);
        Y += 1;
    }
    // The counter belongs to the report object, so the title and summary bands share one numbering
    // (T1, T2 and so on) and do not redefine each other's variables.
    QString Variavel(const QString& texto) {
        const QString nome = QStringLiteral("T%1").arg(++d_.variaveis_);
        d_.r_.Variavel(nome, texto);
        return "[" + nome + "]";
    }
    // Call this last: the band's height is whatever `Y` has reached, and anything stacked later
    // would lie below it.
    void Fechar() { b_.Altura = Y; }
    TBandaRelatorio& Banda() { return b_; }
    double Largura() const { return largura_; }
    double Pontos() const { return pontos_; }

private:
    TDANFCeRelatorio& d_;
    TBandaRelatorio& b_;
    double largura_, pontos_;
};

namespace {

QString V2DANFCe(double v) {
    return FormatarValorDANFE(v, 2);
}

QString QtdDANFCe(double q, const TCasasDANFE& casas) {
    // A configured number of decimals wins, zero included; a negative one means automatic. Then 2
    // prints without decimals and 1.5 with three, and the tolerance lets 2.9999999999 count as
    // whole.
    if (casas.Quantidade >= 0) return FormatarValorDANFE(q, casas.Quantidade);
    return FormatarValorDANFE(q, std::fabs(q - std::round(q)) < 1e-9 ? 0 : 3);
}

QString VUnitDANFCe(double v, const TCasasDANFE& casas) {
    return FormatarValorDANFE(v, casas.ValorUnitario >= 0 ? casas.ValorUnitario : 2);
}

double LarguraUtilDANFCe(const report::TModeloRelatorio& m) {
    return m.LarguraPapel() - m.MargemEsquerda - m.MargemDireita;
}

} // namespace

// Works on its own copies of content and layout, so a format can override layout options without
// touching the caller's.
TDANFCeRelatorio::TDANFCeRelatorio(const TConteudoDANFE& conteudo, const TLayoutDANFCe& layout)
    : c_(conteudo), l_(layout) {
    report::TModeloRelatorio& m = r_.Modelo;
    m.Nome = QStringLiteral("DANFCe");
    m.Titulo = "DANFE NFC-e " + c_.Chave;
    switch (l_.Formato) {
    case TFormatoDANFCe::fdA4:
        m.TamanhoPagina = QStringLiteral("A4");
        m.Tamanho = 8;
        // Set before the builders run, because both the column heads and the item band choose
        // their shape by it.
        l_.ItemUmaLinha = true;
        break;
    case TFormatoDANFCe::fdBobina80:
        m.TamanhoPagina = QStringLiteral("80mm");
        m.MargemEsquerda = m.MargemDireita = 3;
        m.MargemSuperior = m.MargemInferior = 3;
        m.Tamanho = 7;
        break;
    case TFormatoDANFCe::fdBobina58:
        m.TamanhoPagina = QStringLiteral("58mm");
        m.MargemEsquerda = m.MargemDireita = 2;
        m.MargemSuperior = m.MargemInferior = 2;
        m.Tamanho = 6;
        l_.QRCodeLateral = false; // no room beside a 25 mm code
        break;
    }
    // Margins given with the content replace the format's, side by side; a negative value keeps
    // the format's. This must precede the builders, whose widths depend on the side margins.
    const TMargensDANFE& mg = c_.Margens;
    if (mg.Superior >= 0) m.MargemSuperior = mg.Superior;
    if (mg.Inferior >= 0) m.MargemInferior = mg.Inferior;
    if (mg.Esquerda >= 0) m.MargemEsquerda = mg.Esquerda;
    if (mg.Direita >= 0) m.MargemDireita = mg.Direita;
    // All columns are strings, formatted when a row is filled. The fields must be there before
    // CreateDataSet, and the data set before montarItens appends to it.
    itens_.AddField(QStringLiteral("NUM"), QMetaType::fromType<QString>());
    itens_.AddField(QStringLiteral("CODIGO"), QMetaType::fromType<QString>());
    itens_.AddField(QStringLiteral("DESCRICAO"), QMetaType::fromType<QString>());
    itens_.AddField(QStringLiteral("QTD"), QMetaType::fromType<QString>());
    itens_.AddField(QStringLiteral("UN"), QMetaType::fromType<QString>());
    itens_.AddField(QStringLiteral("VUNIT"), QMetaType::fromType<QString>());
    itens_.AddField(QStringLiteral("VTOTAL"), QMetaType::fromType<QString>());
    itens_.AddField(QStringLiteral("LINHA2"), QMetaType::fromType<QString>());
    itens_.CreateDataSet();
    r_.Arquivo = m.Nome; // built here, not loaded from a template file
    montarCabecalho();
    montarItens();
    montarRodape();
    r_.RegistrarDataSet(QStringLiteral("itens"), itens_);
}

// Beside texts the code shrinks from 32 to 28 mm on the 80 mm roll; with 74 mm usable and a 1 mm
// gap, 45 mm remain for them. The 58 mm roll leaves the switch and gets the final 25.
double TDANFCeRelatorio::LadoQRCode() const {
    switch (l_.Formato) {
    case TFormatoDANFCe::fdA4:
        return 35;
    case TFormatoDANFCe::fdBobina80:
        return l_.QRCodeLateral ? 28 : 32;
    case TFormatoDANFCe::fdBobina58:
        break;
    }
    return 25;
}

void TDANFCeRelatorio::montarCabecalho() {
    report::TModeloRelatorio& m = r_.Modelo;
    TBandaRelatorio banda;
    banda.Tipo = TTipoBanda::tbTituloRelatorio;
    m.Bandas.push_back(banda);
    TBandaDANFCe b(*this, m.Bandas.back(), LarguraUtilDANFCe(m), m.Tamanho);
    // Division I: the issuer, the logo beside it when there is one.
    double xTexto = 0;
    // The existence check keeps a path without a file from reserving space: the texts then get the
    // full width.
    if (!c_.Logo.isEmpty() && QFileInfo::exists(c_.Logo)) {
        TItemRelatorio logo;
        logo.Tipo = TTipoItem::tiImagem;
        logo.Arquivo = c_.Logo;
        logo.Largura = l_.Formato == TFormatoDANFCe::fdBobina58 ? 12 : 18;
        logo.Altura = logo.Largura;
        b.Banda().Itens.push_back(logo);
        xTexto = logo.Largura + 1;
    }
    const double w = b.Largura() - xTexto;
    QStringList emitente;
    if (l_.ImprimeNomeFantasia && !c_.EmitFantasia.isEmpty()) emitente << c_.EmitFantasia;
    emitente << c_.EmitNome;
    double y = 0;
    y += b.Texto(xTexto, y, w, emitente.join(u'\n'), b.Pontos(), true, Qt::AlignHCenter).Altura;
    const QString docs = "CNPJ: " + c_.EmitCNPJ + (c_.EmitIE.isEmpty() ? "" : "  IE: " + c_.EmitIE);
    y += b.Texto(xTexto, y, w, docs, b.Pontos() - 0.5, false, Qt::AlignHCenter).Altura;
    y += b.Texto(xTexto, y, w, c_.EmitEndereco.join(u'\n'), b.Pontos() - 0.5, false, Qt::AlignHCenter).Altura;
    // The logo is square, so `xTexto`, its width plus 1 mm, also serves as its height plus a gap.
    // With an 18 mm logo and 12 mm of text the separator goes at 19 mm, clear of the logo.
    b.Y = std::max(y, xTexto > 0 ? xTexto : 0.0);
    b.Separador();
    b.Linha(QStringLiteral("Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica"), true);
    if (c_.Cancelada) b.Linha(QStringLiteral("NFC-e CANCELADA"), true, Qt::AlignHCenter, 1.6);
    b.Separador();
    if (!c_.Resumido) {
        // Division II heads: # code description qty un unit total.
        if (l_.ItemUmaLinha)
            b.Par(QStringLiteral("#  Código  Descrição  Qtde  Un  Vl Unit"), QStringLiteral("Vl Total"),
                  true);
        else
            b.Par(QStringLiteral("#  Código  Descrição\n    Qtde  Un  x  Vl Unit"),
                  QStringLiteral("\nVl Total"), true);
    }
    b.Fechar();
}

void TDANFCeRelatorio::montarItens() {
    if (c_.Resumido) return;
    // Descriptions are cut to their column: a band has one height for every row.
    const double larguraDescricao = LarguraUtilDANFCe(r_.Modelo) * (l_.ItemUmaLinha ? 0.42 : 0.78);
    // Takes an average character as 0.24 mm per point of font size. On 74 mm at 7 points the
    // two-line form gives 57.72 / 1.68, cut to 34 characters, and the one-line form 31.08 / 1.68,
    // cut to 18. The factors 0.42 and 0.78 must match the DESCRICAO widths below.
    const int caracteres = static_cast<int>(larguraDescricao / (r_.Modelo.Tamanho * 0.24));
    int n = 0;
    for (const TItemDANFE& it : c_.Itens) {
        itens_.Append();
        // Numbers are padded to three digits, 1 becoming 001; from 1000 on they print in full.
        itens_.FieldByName(QStringLiteral("NUM")).SetAsString(QString::number(++n).rightJustified(3, '0'));
        itens_.FieldByName(QStringLiteral("CODIGO")).SetAsString(it.Codigo);
        itens_.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(it.Descricao.left(caracteres));
        itens_.FieldByName(QStringLiteral("QTD")).SetAsString(QtdDANFCe(it.Quantidade, c_.Casas));
        itens_.FieldByName(QStringLiteral("UN")).SetAsString(it.Unidade);
        itens_.FieldByName(QStringLiteral("VUNIT")).SetAsString(VUnitDANFCe(it.ValorUnitario, c_.Casas));
        itens_.FieldByName(QStringLiteral("VTOTAL")).SetAsString(V2DANFCe(it.ValorTotal));
        itens_.FieldByName(QStringLiteral("LINHA2"))
            .SetAsString(QtdDANFCe(it.Quantidade, c_.Casas) + " " + it.Unidade + " x " +
                         VUnitDANFCe(it.ValorUnitario, c_.Casas));
        itens_.Post();
    }
    report::TModeloRelatorio& m = r_.Modelo;
    const double w = LarguraUtilDANFCe(m);
    // A row is 1.3 times the font height: 7 points give about 3.2 mm.
    const double linha = m.Tamanho * kMmPorPonto * 1.3;
    TBandaRelatorio banda;
    banda.Tipo = TTipoBanda::tbDetalhe;
    banda.DataSet = QStringLiteral("itens");
    // Adds a field to the local `banda`, so each call must come before the band is copied into the
    // model at the end.
    auto campo = [&](double x, double y, double largura, const char* nome, Qt::Alignment a) {
        TItemRelatorio it;
        it.Tipo = TTipoItem::tiCampo;
        it.X = x;
        it.Y = y;
        it.Largura = largura;
        it.Altura = linha;
        it.Texto = QStringLiteral("itens.") + QLatin1String(nome);
        it.Alinhamento = a | Qt::AlignVCenter;
        banda.Itens.push_back(it);
    };
    if (l_.ItemUmaLinha) {
        // The width fractions add up to 1; widening one column means narrowing another and moving
        // the `x` of those between them.
        campo(0, 0, w * 0.06, "NUM", Qt::AlignLeft);
        campo(w * 0.06, 0, w * 0.12, "CODIGO", Qt::AlignLeft);
        campo(w * 0.18, 0, w * 0.42, "DESCRICAO", Qt::AlignLeft);
        campo(w * 0.60, 0, w * 0.09, "QTD", Qt::AlignRight);
        campo(w * 0.69, 0, w * 0.06, "UN", Qt::AlignHCenter);
        campo(w * 0.75, 0, w * 0.12, "VUNIT", Qt::AlignRight);
        campo(w * 0.87, 0, w * 0.13, "VTOTAL", Qt::AlignRight);
        banda.Altura = linha;
    } else {
        campo(0, 0, w * 0.1, "NUM", Qt::AlignLeft);
        campo(w * 0.1, 0, w * 0.12, "CODIGO", Qt::AlignLeft);
        campo(w * 0.22, 0, w * 0.78, "DESCRICAO", Qt::AlignLeft);
        campo(w * 0.1, linha, w * 0.6, "LINHA2", Qt::AlignLeft);
        campo(w * 0.7, linha, w * 0.3, "VTOTAL", Qt::AlignRight);
        banda.Altura = 2 * linha;
    }
    m.Bandas.push_back(banda);
}

// Also runs in the summary form, where the data set is empty; the item count is therefore taken
// from the content. It counts item lines, not their quantities.
void TDANFCeRelatorio::montarRodape() {
    report::TModeloRelatorio& m = r_.Modelo;
    TBandaRelatorio banda;
    banda.Tipo = TTipoBanda::tbSumario;
    m.Bandas.push_back(banda);
    TBandaDANFCe b(*this, m.Bandas.back(), LarguraUtilDANFCe(m), m.Tamanho);
    b.Separador();
    // Division III: totals and payments.
    b.Par(QStringLiteral("Qtde. total de itens"), QString::number(c_.Itens.size()));
    b.Par(QStringLiteral("Valor total R$"), V2DANFCe(c_.vProd));
    if (c_.vDesc > 0) b.Par(QStringLiteral("Desconto R$"), V2DANFCe(c_.vDesc));
    const double acrescimos = c_.vOutro + c_.vFrete + c_.vSeg;
    if (acrescimos > 0) b.Par(QStringLiteral("Acréscimos R$"), V2DANFCe(acrescimos));
    b.Par(QStringLiteral("Valor a Pagar R$"), V2DANFCe(c_.vNF), true);
    b.Par(QStringLiteral("FORMA PAGAMENTO"), QStringLiteral("VALOR PAGO R$"), true);
    for (const TPagamentoDANFE& p : c_.Pagamentos)
        b.Par(p.Forma, V2DANFCe(p.Valor));
    if (c_.Troco > 0) b.Par(QStringLiteral("Troco R$"), V2DANFCe(c_.Troco));
    b.Separador();
    // Division IV: the query by key.
    b.Linha(QStringLiteral("Consulte pela Chave de Acesso em"), true);
    b.Linha(c_.UrlChave);
    b.Linha(c_.ChaveFormatada, false, Qt::AlignHCenter, 0.85);
    b.Separador();
    // Division V: the consumer.
    if (c_.TemDestinatario) {
        b.Linha("CONSUMIDOR - " + c_.DestRotuloDocumento + " " + c_.DestDocumento, true);
        b.Linha(c_.DestNome);
        QStringList end;
        // Empty parts are dropped first, so the joined address has no stray commas.
        for (const QString& s : {c_.DestEndereco, c_.DestBairro, c_.DestMunicipio, c_.DestUF})
            if (!s.isEmpty()) end << s;
        b.Linha(end.join(QStringLiteral(", ")));
    } else {
        b.Linha(QStringLiteral("CONSUMIDOR NÃO IDENTIFICADO"), true);
    }
    b.Separador();
    // Divisions VI to VIII: identification, protocol, fiscal messages and the QR code.
    QStringList ident;
    // The grouping dots are removed from the number here: 000.000.123 prints as 000000123.
    ident << "NFC-e nº " + c_.Numero.split(u'.').join(QString()) + " Série " + c_.Serie + " " +
                 c_.DataEmissao + " " + c_.HoraEmissao;
    if (c_.Autorizada) {
        ident << "Protocolo de autorização: " + c_.NumeroProtocolo;
        ident << "Data de autorização: " + c_.DataAutorizacao;
    }
    QStringList fiscais;
    if (c_.Homologacao) fiscais << QStringLiteral("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
    if (c_.Contingencia)
        fiscais << QStringLiteral("EMITIDA EM CONTINGÊNCIA") << QStringLiteral("Pendente de autorização");
    const double lado = LadoQRCode();
    TItemRelatorio qr;
    qr.Tipo = TTipoItem::tiBarras;
    qr.Simbologia = QStringLiteral("qrcode");
    qr.Largura = qr.Altura = lado;
    qr.Texto = b.Variavel(c_.QRCode);
    if (l_.QRCodeLateral) {
        const double y0 = b.Y + 1;
        qr.X = 0;
        qr.Y = y0;
        b.Banda().Itens.push_back(qr);
        const double x = lado + 1, w = b.Largura() - x;
        double y = y0;
        y += b.Texto(x, y, w, ident.join(u'\n'), b.Pontos() - 0.5, false, Qt::AlignLeft).Altura;
        if (!fiscais.isEmpty())
            y += b.Texto(x, y, w, fiscais.join(u'\n'), b.Pontos() - 0.5, true, Qt::AlignLeft).Altura;
        // The taller of code and texts decides where the next line starts: a 28 mm code beside 20
        // mm of text moves `Y` to `y0` + 29.
        b.Y = std::max(y, y0 + lado) + 1;
    } else {
        b.Linha(ident.join(u'\n'), false);
        b.Linha(fiscais.join(u'\n'), true);
        b.Linha(QStringLiteral("Consulta via leitor de QR Code"), true);
        // Centres the code: 32 mm on a width of 74 start at 21. Advancing by `lado + 2` leaves 1
        // mm free above and below it.
        qr.X = (b.Largura() - lado) / 2;
        qr.Y = b.Y + 1;
        b.Banda().Itens.push_back(qr);
        b.Y += lado + 2;
    }
    b.Separador();
    // Division IX: the taxpayer's messages, the tax burden first.
    if (l_.ImprimeTributos) b.Linha(c_.TextoTributos, false, Qt::AlignLeft, 0.9);
    b.Linha(c_.InformacoesComplementares, false, Qt::AlignLeft, 0.9);
    // Either text is enough for the separator; with both empty it would have nothing under it.
    if (!c_.Sistema.isEmpty() || !c_.Site.isEmpty()) {
        b.Separador();
        b.Linha(c_.Sistema, false, Qt::AlignHCenter, 0.85);
        b.Linha(c_.Site, false, Qt::AlignHCenter, 0.85);
    }
    b.Fechar();
}

} // namespace qelt::printouts::danfe
