/*
 * Builds a one-band report in memory and fills the table of text values that its items print from.
 * The constructor declares the columns, lays out the event form or the voided range form according
 * to the type, and registers the table under the name "ev". Each later Adicionar call appends one
 * record, and the detail band turns each record into a form. Layout and data meet only through
 * column names, so a name used by a box, by campo() and by the column list must be spelled the
 * same in all three.
 */
#include "printouts/danfe/EventoRelatorio.h"

#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/nfe/eventos/EventoNFe.h"
#include "fiscal/nfe/eventos/InutNFe.h"
#include "platform/brasil/Texto.h"
#include "platform/brasil/UF.h"

namespace qelt::printouts::danfe {

using report::TBandaRelatorio;
using report::TItemRelatorio;
using report::TTipoBanda;
using report::TTipoItem;
using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

namespace {

// The boxes of each row fill exactly this width: the first event row is 15 + 15 + 25 + 30 + 105 =
// 190. When a box is widened, another in its row must shrink and the x of those after it must
// move.
constexpr double kLarguraFormulario = 190;
// Also the limit between the two kinds of box: Caixa keeps the value on one line up to this height
// and wraps it above.
constexpr double kAlturaCaixaEvento = 8;

// Both forms share this list, and the constructor creates a column for each name whatever the
// type. CHAVE holds the bare digits for the bar code, CHAVEF the formatted key for reading.
const char* const kCamposEvento[] = {
    "TITULO",  "MODELO",   "SERIE",   "NUMERO",   "MESANO",  "CHAVE",  "CHAVEF",    "ORGAO",   "AMBIENTE",
    "DATAEV",  "TPEVENTO", "DESCEV",  "SEQ",      "VERSAO",  "STATUS", "PROTOCOLO", "DATAREG", "EMITNOME",
    "EMITDOC", "EMITIE",   "EMITEND", "DESTNOME", "DESTDOC", "DESTIE", "DESTEND",   "ROTULO1", "TEXTO1",
    "ROTULO2", "TEXTO2",   "HOMOLOG", "UF",       "ANO",     "NINI",   "NFIN",      "CNPJ"};

// Rows of labelled boxes on a band; labels are fixed texts, values fields of the row.
class TGradeEvento {
public:
    // Keeps a reference, so the band must outlive the grid, and it must be copied into the model
    // only after the last item is added.
    explicit TGradeEvento(TBandaRelatorio& b) : b_(b) {}
    // Top of the current row. Titulo and Cabecalho move it down by themselves; Caixa and Barras
    // leave it alone so that several boxes can share a row, and the caller then adds the row
    // height.
    double Y = 0;
    void Titulo(const QString& texto) {
        TItemRelatorio it;
        it.Tipo = TTipoItem::tiTexto;
        it.Y = Y;
        it.Largura = kLarguraFormulario;
        it.Altura = 4;
        it.Texto = texto;
        it.Tamanho = 7;
        it.Negrito = true;
        it.Alinhamento = Qt::AlignLeft | Qt::AlignBottom;
        b_.Itens.push_back(it);
        Y += 4.5;
    }
    // A box: its label (fixed, or from a field when it starts with '='), and its value field.
    void Caixa(double x, double w, double h, const QString& rotulo, const QString& campo,
               bool negrito = false, Qt::Alignment a = Qt::AlignLeft) {
        // One box becomes three items: frame, label and value. The label spans Y + 0.3 to Y + 3,
        // where the value begins, and the value ends 0.2 above the lower edge. With h = 8 the
        // value is 4.8 high, so a box must be clearly taller than 3.2.
        TItemRelatorio caixa;
        caixa.Tipo = TTipoItem::tiRetangulo;
        caixa.X = x;
        caixa.Y = Y;
        caixa.Largura = w;
        caixa.Altura = h;
        b_.Itens.push_back(caixa);
        TItemRelatorio r;
        r.X = x;
        r.Y = Y + 0.3;
        r.Largura = w;
        r.Altura = 2.7;
        r.Tamanho = 5.5;
        r.Alinhamento = Qt::AlignLeft | Qt::AlignTop;
        // "=ROTULO1" becomes the field "ev.ROTULO1", so the label can differ from one record to
        // the next; a label without the sign is the same on every form.
        if (rotulo.startsWith(u'=')) {
            r.Tipo = TTipoItem::tiCampo;
            r.Texto = "ev." + rotulo.mid(1);
        } else {
            r.Tipo = TTipoItem::tiTexto;
            r.Texto = rotulo;
        }
        b_.Itens.push_back(r);
        TItemRelatorio v;
        v.Tipo = TTipoItem::tiCampo;
        v.X = x;
        v.Y = Y + 3;
        v.Largura = w;
        v.Altura = h - 3.2;
        v.Texto = "ev." + campo;
        v.Tamanho = 8;
        v.Negrito = negrito;
        // Wrapping and top alignment go together: the boxes of 40 and 50 hold running text that
        // starts at the top, while those of 8 centre a single line vertically.
        v.QuebraLinha = h > kAlturaCaixaEvento;
        v.Alinhamento = a | (h > kAlturaCaixaEvento ? Qt::AlignTop : Qt::AlignVCenter);
        b_.Itens.push_back(v);
    }
    // A value without frame or label. It takes its own y and does not move Y, so the caller
    // advances the row.
    void Campo(double x, double y, double w, double h, const QString& campo, double pontos, bool negrito,
               Qt::Alignment a) {
        TItemRelatorio v;
        v.Tipo = TTipoItem::tiCampo;
        v.X = x;
        v.Y = y;
        v.Largura = w;
        v.Altura = h;
        v.Texto = "ev." + campo;
        v.Tamanho = pontos;
        v.Negrito = negrito;
        v.QuebraLinha = true;
        v.Alinhamento = a;
        b_.Itens.push_back(v);
    }
    void Texto(double y, double h, const QString& texto, double pontos) {
        TItemRelatorio it;
        it.Tipo = TTipoItem::tiTexto;
        it.Y = y;
        it.Largura = kLarguraFormulario;
        it.Altura = h;
        it.Texto = texto;
        it.Tamanho = pontos;
        it.QuebraLinha = true;
        it.Alinhamento = Qt::AlignCenter;
        b_.Itens.push_back(it);
    }
    void Barras(double x, double w, double h, const QString& campo) {
        TItemRelatorio it;
        it.Tipo = TTipoItem::tiBarras;
        it.Simbologia = QStringLiteral("code128");
        it.X = x;
        it.Y = Y;
        it.Largura = w;
        it.Altura = h;
        // The bar code item takes its value as a bracketed expression, "[ev.CHAVE]", whereas field
        // items name the column without brackets.
        it.Texto = "[ev." + campo + "]";
        b_.Itens.push_back(it);
    }
    // Takes 17 in height: 8 for the title, 8 for the notice and 1 of space before the first block.
    void Cabecalho() {
        Campo(0, Y, kLarguraFormulario, 8, QStringLiteral("TITULO"), 14, true, Qt::AlignCenter);
        Y += 8;
        Texto(Y, 8,
              QStringLiteral("Não possui valor fiscal, simples representação do evento indicado abaixo.\n"
                             "CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA"),
              7);
        Y += 9;
    }

private:
    TBandaRelatorio& b_;
};

// Any value other than taProducao prints as homologation.
QString AmbienteImpresso(TpcnTipoAmbiente a) {
    return a == taProducao ? QStringLiteral("1 - PRODUÇÃO") : QStringLiteral("2 - HOMOLOGAÇÃO");
}

// An invalid date gives an empty text, so an event without a registration time prints an empty
// box.
QString MomentoImpresso(const QDateTime& d) {
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
}

} // namespace

TRelatorioEventos::TRelatorioEventos(TTipo tipo) : tipo_(tipo) {
    // Every column is text: numbers, dates and documents are formatted before they are stored, and
    // the layout prints them as they come.
    for (const char* nome : kCamposEvento)
        dados_.AddField(QString::fromLatin1(nome), QMetaType::fromType<QString>());
    dados_.CreateDataSet();
    report::TModeloRelatorio& m = r_.Modelo;
    m.Nome = tipo == TTipo::trEvento ? QStringLiteral("Evento") : QStringLiteral("Inutilizacao");
    m.Titulo = tipo == TTipo::trEvento ? QStringLiteral("Evento da NF-e")
                                       : QStringLiteral("Inutilização de numeração");
    m.TamanhoPagina = QStringLiteral("A4");
    r_.Arquivo = m.Nome; // built here, not loaded from a template file
    // The type fixes the layout for the life of the object, so the records added later must be of
    // the same kind.
    if (tipo == TTipo::trEvento)
        montarEvento();
    else
        montarInutilizacao();
    // The name must equal the DataSet of the band and the "ev." prefix that TGradeEvento writes.
    // The table is still empty here; the Adicionar methods fill it afterwards. dados_ is declared
    // before r_ in the class and is therefore destroyed after it.
    r_.RegistrarDataSet(QStringLiteral("ev"), dados_);
}

// Writes to the current record, so it belongs between Append and Post.
void TRelatorioEventos::campo(const QString& nome, const QString& valor) {
    dados_.FieldByName(nome).SetAsString(valor);
}

// Stacks the blocks from top to bottom by advancing g.Y after each row; the additions of h + 1 or
// h + 2 leave a gap before the next block. The rows add up to 217, which is above the minimum of
// 150 and so becomes the band height.
void TRelatorioEventos::montarEvento() {
    TBandaRelatorio banda;
    banda.Tipo = TTipoBanda::tbDetalhe;
    banda.DataSet = QStringLiteral("ev");
    TGradeEvento g(banda);
    const double h = kAlturaCaixaEvento;
    g.Cabecalho();
    g.Titulo(QStringLiteral("NOTA FISCAL ELETRÔNICA"));
    g.Caixa(0, 15, h, QStringLiteral("MODELO"), QStringLiteral("MODELO"), false, Qt::AlignHCenter);
    g.Caixa(15, 15, h, QStringLiteral("SÉRIE"), QStringLiteral("SERIE"), false, Qt::AlignHCenter);
    g.Caixa(30, 25, h, QStringLiteral("NÚMERO"), QStringLiteral("NUMERO"), false, Qt::AlignHCenter);
    g.Caixa(55, 30, h, QStringLiteral("MÊS / ANO DA EMISSÃO"), QStringLiteral("MESANO"), false,
            Qt::AlignHCenter);
    g.Caixa(85, 105, h, QStringLiteral("CHAVE DE ACESSO"), QStringLiteral("CHAVEF"), true, Qt::AlignHCenter);
    g.Y += h + 1;
    // Centred on the form: (190 - 100) / 2 = 45. The 14 added next covers the 12 of the bars and 2
    // of space.
    g.Barras(45, 100, 12, QStringLiteral("CHAVE"));
    g.Y += 14;
    g.Titulo(QStringLiteral("EVENTO"));
    g.Caixa(0, 20, h, QStringLiteral("ÓRGÃO"), QStringLiteral("ORGAO"), false, Qt::AlignHCenter);
    g.Caixa(20, 35, h, QStringLiteral("AMBIENTE"), QStringLiteral("AMBIENTE"));
    g.Caixa(55, 40, h, QStringLiteral("DATA E HORA DO EVENTO"), QStringLiteral("DATAEV"));
    g.Caixa(95, 25, h, QStringLiteral("EVENTO"), QStringLiteral("TPEVENTO"), false, Qt::AlignHCenter);
    g.Caixa(120, 70, h, QStringLiteral("DESCRIÇÃO DO EVENTO"), QStringLiteral("DESCEV"));
    g.Y += h;
    g.Caixa(0, 30, h, QStringLiteral("SEQUÊNCIA DO EVENTO"), QStringLiteral("SEQ"), false, Qt::AlignHCenter);
    g.Caixa(30, 25, h, QStringLiteral("VERSÃO DO EVENTO"), QStringLiteral("VERSAO"), false, Qt::AlignHCenter);
    g.Caixa(55, 135, h, QStringLiteral("STATUS"), QStringLiteral("STATUS"));
    g.Y += h;
    g.Caixa(0, 95, h, QStringLiteral("PROTOCOLO"), QStringLiteral("PROTOCOLO"), true);
    g.Caixa(95, 95, h, QStringLiteral("DATA E HORA DO REGISTRO"), QStringLiteral("DATAREG"));
    g.Y += h + 1;
    g.Titulo(QStringLiteral("EMITENTE"));
    g.Caixa(0, 110, h, QStringLiteral("NOME / RAZÃO SOCIAL"), QStringLiteral("EMITNOME"));
    g.Caixa(110, 45, h, QStringLiteral("CNPJ / CPF"), QStringLiteral("EMITDOC"));
    g.Caixa(155, 35, h, QStringLiteral("INSCRIÇÃO ESTADUAL"), QStringLiteral("EMITIE"));
    g.Y += h;
    g.Caixa(0, 190, h, QStringLiteral("ENDEREÇO"), QStringLiteral("EMITEND"));
    g.Y += h + 1;
    g.Titulo(QStringLiteral("DESTINATÁRIO / REMETENTE"));
    g.Caixa(0, 110, h, QStringLiteral("NOME / RAZÃO SOCIAL"), QStringLiteral("DESTNOME"));
    g.Caixa(110, 45, h, QStringLiteral("CNPJ / CPF"), QStringLiteral("DESTDOC"));
    g.Caixa(155, 35, h, QStringLiteral("INSCRIÇÃO ESTADUAL"), QStringLiteral("DESTIE"));
    g.Y += h;
    g.Caixa(0, 190, h, QStringLiteral("ENDEREÇO"), QStringLiteral("DESTEND"));
    g.Y += h + 2;
    // The two large boxes take their labels from the record because a correction letter and the
    // other events put different texts in them.
    g.Caixa(0, 190, 40, QStringLiteral("=ROTULO1"), QStringLiteral("TEXTO1"));
    g.Y += 41;
    g.Caixa(0, 190, 50, QStringLiteral("=ROTULO2"), QStringLiteral("TEXTO2"));
    g.Y += 52;
    // Sits on every form but shows text only for records that fill HOMOLOG, those of the
    // homologation environment.
    g.Campo(0, g.Y, kLarguraFormulario, 6, QStringLiteral("HOMOLOG"), 10, true, Qt::AlignCenter);
    g.Y += 6;
    // One form a page: the band takes more than half of it.
    banda.Altura = std::max(g.Y, 150.0);
    // The band is copied into the model here, so items added through g after this point would not
    // reach the report.
    r_.Modelo.Bandas.push_back(banda);
}

// Follows the same stacking scheme as montarEvento, with fewer blocks. The reason goes to TEXTO1
// under a fixed label, so the ROTULO columns are not used.
void TRelatorioEventos::montarInutilizacao() {
    TBandaRelatorio banda;
    banda.Tipo = TTipoBanda::tbDetalhe;
    banda.DataSet = QStringLiteral("ev");
    TGradeEvento g(banda);
    const double h = kAlturaCaixaEvento;
    g.Cabecalho();
    g.Titulo(QStringLiteral("INUTILIZAÇÃO DE NÚMEROS"));
    g.Caixa(0, 40, h, QStringLiteral("AMBIENTE"), QStringLiteral("AMBIENTE"));
    g.Caixa(40, 15, h, QStringLiteral("UF"), QStringLiteral("UF"), false, Qt::AlignHCenter);
    g.Caixa(55, 15, h, QStringLiteral("ANO"), QStringLiteral("ANO"), false, Qt::AlignHCenter);
    g.Caixa(70, 20, h, QStringLiteral("MODELO"), QStringLiteral("MODELO"), false, Qt::AlignHCenter);
    g.Caixa(90, 20, h, QStringLiteral("SÉRIE"), QStringLiteral("SERIE"), false, Qt::AlignHCenter);
    g.Caixa(110, 40, h, QStringLiteral("NÚMERO INICIAL"), QStringLiteral("NINI"), false, Qt::AlignHCenter);
    g.Caixa(150, 40, h, QStringLiteral("NÚMERO FINAL"), QStringLiteral("NFIN"), false, Qt::AlignHCenter);
    g.Y += h;
    g.Caixa(0, 55, h, QStringLiteral("CNPJ / CPF"), QStringLiteral("CNPJ"));
    g.Caixa(55, 135, h, QStringLiteral("STATUS"), QStringLiteral("STATUS"));
    g.Y += h;
    g.Caixa(0, 95, h, QStringLiteral("PROTOCOLO"), QStringLiteral("PROTOCOLO"), true);
    g.Caixa(95, 95, h, QStringLiteral("DATA E HORA DO REGISTRO"), QStringLiteral("DATAREG"));
    g.Y += h + 2;
    g.Caixa(0, 190, 40, QStringLiteral("JUSTIFICATIVA"), QStringLiteral("TEXTO1"));
    g.Y += 42;
    g.Campo(0, g.Y, kLarguraFormulario, 6, QStringLiteral("HOMOLOG"), 10, true, Qt::AlignCenter);
    g.Y += 6;
    // Here the minimum decides: the rows reach only 95.5, and several forms of that height would
    // fit on one A4 page. At 150 a form takes more than half of the 297 mm, so the next one has to
    // start a new page.
    banda.Altura = std::max(g.Y, 150.0);
    r_.Modelo.Bandas.push_back(banda);
}

// Adds one form to a report built with trEvento. Columns that get no value here print as empty
// boxes, since the frames belong to the layout and not to the record.
void TRelatorioEventos::AdicionarEvento(const TInfEventoCollectionItem& item, const TConteudoDANFE* nota) {
    const TInfEvento& ev = item.InfEvento;
    const TRetInfEvento& ret = item.RetInfEvento;
    const QString chave = br::SomenteDigitos(ev.chNFe);
    dados_.Append();
    QString titulo;
    // Two kinds have a fixed title; the others use the description of their type in capitals.
    if (ev.tpEvento == teCCe)
        titulo = QStringLiteral("CARTA DE CORREÇÃO ELETRÔNICA");
    else if (ev.tpEvento == teCancelamento)
        titulo = QStringLiteral("CANCELAMENTO DE NF-e");
    else
        titulo = TInfEvento::DescricaoTipoEvento(ev.tpEvento).toUpper();
    campo(QStringLiteral("TITULO"), titulo);
    // The access key carries these values at fixed positions, counted from 0: year and month at 2
    // to 5, model at 20, series at 22, number at 25. With "2507" at position 2 the month box shows
    // "07/2025". Series and number keep their leading zeros. With any other length the four boxes
    // stay empty instead of showing misplaced digits.
    if (chave.size() == 44) {
        campo(QStringLiteral("MODELO"), chave.mid(20, 2));
        campo(QStringLiteral("SERIE"), chave.mid(22, 3));
        campo(QStringLiteral("NUMERO"), chave.mid(25, 9));
        campo(QStringLiteral("MESANO"), chave.mid(4, 2) + "/20" + chave.mid(2, 2));
    }
    campo(QStringLiteral("CHAVE"), chave);
    campo(QStringLiteral("CHAVEF"), FormatarChaveDANFE(chave));
    campo(QStringLiteral("ORGAO"), QString::number(ev.cOrgao()));
    campo(QStringLiteral("AMBIENTE"), AmbienteImpresso(ev.tpAmb));
    campo(QStringLiteral("DATAEV"), MomentoImpresso(ev.dhEvento));
    campo(QStringLiteral("TPEVENTO"), ev.TipoEvento());
    // The description of the event itself comes first; the one in its detail is used only when
    // that is empty.
    campo(QStringLiteral("DESCEV"), ev.DescEvento().isEmpty() ? ev.detEvento.descEvento : ev.DescEvento());
    campo(QStringLiteral("SEQ"), QString::number(ev.nSeqEvento));
    campo(QStringLiteral("VERSAO"), ev.versaoEvento);
    // A zero cStat leaves the box empty rather than printing "0 - ".
    if (ret.cStat != 0) campo(QStringLiteral("STATUS"), QString::number(ret.cStat) + " - " + ret.xMotivo);
    campo(QStringLiteral("PROTOCOLO"), ret.nProt);
    campo(QStringLiteral("DATAREG"), MomentoImpresso(ret.dhRegEvento));
    // Names, state registrations and addresses come only from the note. Without one, the issuer
    // document is taken from the event and the rest of both blocks stays empty.
    if (nota) {
        campo(QStringLiteral("EMITNOME"), nota->EmitNome);
        campo(QStringLiteral("EMITDOC"), nota->EmitCNPJ);
        campo(QStringLiteral("EMITIE"), nota->EmitIE);
        campo(QStringLiteral("EMITEND"), nota->EmitEndereco.join(QStringLiteral(" - ")));
        campo(QStringLiteral("DESTNOME"), nota->DestNome);
        campo(QStringLiteral("DESTDOC"), nota->DestDocumento);
        campo(QStringLiteral("DESTIE"), nota->DestIE);
        // Empty parts are dropped before joining, so a missing district gives "Rua A - Recife -
        // PE" with no doubled separator.
        QStringList end;
        for (const QString& s : {nota->DestEndereco, nota->DestBairro, nota->DestMunicipio, nota->DestUF})
            if (!s.isEmpty()) end << s;
        campo(QStringLiteral("DESTEND"), end.join(QStringLiteral(" - ")));
    } else {
        campo(QStringLiteral("EMITDOC"), FormatarDocumentoDANFE(ev.CNPJ));
    }
    // A correction letter fills both large boxes, conditions of use first and then the correction.
    // Other events put the reason in the first and use the second, label included, only when they
    // carry the protocol of the note.
    if (ev.tpEvento == teCCe) {
        campo(QStringLiteral("ROTULO1"), QStringLiteral("CONDIÇÕES DE USO"));
        campo(QStringLiteral("TEXTO1"), ev.detEvento.xCondUso());
        campo(QStringLiteral("ROTULO2"), QStringLiteral("CORREÇÃO"));
        campo(QStringLiteral("TEXTO2"), ev.detEvento.xCorrecao);
    } else {
        campo(QStringLiteral("ROTULO1"), QStringLiteral("JUSTIFICATIVA"));
        campo(QStringLiteral("TEXTO1"), ev.detEvento.xJust);
        if (!ev.detEvento.nProt.isEmpty()) {
            campo(QStringLiteral("ROTULO2"), QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DA NF-e"));
            campo(QStringLiteral("TEXTO2"), ev.detEvento.nProt);
        }
    }
    if (ev.tpAmb == taHomologacao)
        campo(QStringLiteral("HOMOLOG"),
              QStringLiteral("EVENTO REGISTRADO EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"));
    // Closes the record opened by Append; values for this form must be set before it.
    dados_.Post();
}

// Adds one form to a report built with trInutilizacao. On the event layout most of these values
// would have no box to appear in.
void TRelatorioEventos::AdicionarInutilizacao(const TinutNFe& inut) {
    const TRetInutNFe& ret = inut.RetInutNFe;
    dados_.Append();
    campo(QStringLiteral("TITULO"), QStringLiteral("INUTILIZAÇÃO DE NUMERAÇÃO DA NF-e"));
    campo(QStringLiteral("AMBIENTE"), AmbienteImpresso(inut.tpAmb));
    campo(QStringLiteral("UF"), br::SiglaUF(inut.cUF));
    // Reduces the year to two digits, so 2009 and 9 both print as "09".
    campo(QStringLiteral("ANO"), QString::number(inut.ano % 100).rightJustified(2, '0'));
    campo(QStringLiteral("MODELO"), QString::number(inut.modelo));
    // Series and numbers come as integers and print without leading zeros, unlike those cut from
    // the key in AdicionarEvento.
    campo(QStringLiteral("SERIE"), QString::number(inut.serie));
    campo(QStringLiteral("NINI"), QString::number(inut.nNFIni));
    campo(QStringLiteral("NFIN"), QString::number(inut.nNFFin));
    campo(QStringLiteral("CNPJ"), FormatarDocumentoDANFE(inut.CNPJ));
    if (ret.cStat != 0) campo(QStringLiteral("STATUS"), QString::number(ret.cStat) + " - " + ret.xMotivo);
    campo(QStringLiteral("PROTOCOLO"), ret.nProt);
    campo(QStringLiteral("DATAREG"), MomentoImpresso(ret.dhRecbto));
    // The reason given in the request has priority; the one in the reply fills in when the request
    // has none.
    campo(QStringLiteral("TEXTO1"), inut.xJust.isEmpty() ? ret.xJust : inut.xJust);
    if (inut.tpAmb == taHomologacao)
        campo(QStringLiteral("HOMOLOG"),
              QStringLiteral("INUTILIZAÇÃO EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL"));
    dados_.Post();
}

} // namespace qelt::printouts::danfe
