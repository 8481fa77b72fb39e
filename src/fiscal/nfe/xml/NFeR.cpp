// The frame of the NF-e reader and the header groups (ide to autXML).
#include "fiscal/nfe/xml/NFeR.h"

#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/campos/CamposNFe.h"
#include "fiscal/nfe/modelo/ExcecaoNFe.h"
#include "platform/brasil/NumeroEstrito.h"

#include <QHash>

namespace qelt::fiscal::nfe {

namespace {

bool TemDigito(const QString& s) {
    for (QChar c : s)
        if (c.isDigit()) return true;
    return false;
}

// An address without its country is in Brazil.
template <class G> void LerEnderecoDaParte(const TLeituraCamposNFe& leitura, const TTabelaNFe<G>& t, G& e) {
    LerCampos(leitura, t, e);
    if (e.cPais == 0) e.cPais = kCodigoPaisBrasil;
    if (e.xPais.isEmpty()) e.xPais = QStringLiteral("BRASIL");
}

} // namespace

// Stricter than the Int reader, which takes an empty field as 0: blanks around the number are
// dropped, so " 12 " gives 12, while an empty text, "1.5" or a value beyond int raises with the
// text as it came.
int InteiroObrigatorioNFe(const QString& texto) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok) throw EVizeException(QStringLiteral("\"%1\" não é um número inteiro válido").arg(texto));
    return n;
}

// The order of the stages matters. LerIdentificacao sets versao_, by which later stages choose
// their rows and checks, and LerIde must come before LerItens, as LerIPI takes its default CST
// from NFe.Ide.tpNF.
bool TNFeR::LerXml() {
    Leitor.Grupo = Leitor.Arquivo;
    LerIdentificacao();
    LerIde();
    LerEmit();
    LerAvulsa();
    LerDest();
    LerLocais();
    LerAutXML();
    LerItens();
    LerTotal();
    LerTransp();
    LerCobr();
    LerPag();
    LerInfAdic();
    LerGruposFinais();
    LerAssinatura();
    LerAgropecuario();
    LerProtNFe();
    // A note without its required groups would be listed or written back without them.
    if (!ExigirGrupos) return true;
    // The checks stand after the last stage, so a note that fails them has already filled the
    // model. The field named in the message follows the version: dhEmi from 3.00 on, dEmi below.
    if (!NFe.Ide.dEmi.isValid())
        throw EVizeNFeException(
            QStringLiteral("Grupo <ide> sem <%1> na NF-e")
                .arg(NFe.infNFe.Versao >= 3.00 ? QStringLiteral("dhEmi") : QStringLiteral("dEmi")));
    if (NFe.Emit.CNPJCPF.isEmpty() && NFe.Emit.xNome.isEmpty())
        throw EVizeNFeException(QStringLiteral("Grupo <emit> não encontrado na NF-e"));
    if (NFe.Det.Count() == 0)
        throw EVizeNFeException(QStringLiteral("NF-e sem itens: grupo <det> não encontrado"));
    return true;
}

// item counts from 1. Extrair calls this for found elements from the second on, and LerItens calls
// it for det, whose items it cuts out of the text itself.
void TNFeR::LimitarOcorrencias(const QString& tag, int item) {
    // the layouts' most occurrences of each list (the largest over the versions read)
    static const QHash<QString, int> maximo{
        {QStringLiteral("NFref"), 999},     {QStringLiteral("autXML"), 10},
        {QStringLiteral("gCred"), 4},       {QStringLiteral("NVE"), 8},
        {QStringLiteral("DI"), 100},        {QStringLiteral("adi"), 999},
        {QStringLiteral("detExport"), 500}, {QStringLiteral("rastro"), 500},
        {QStringLiteral("med"), 500},       {QStringLiteral("arma"), 500},
        {QStringLiteral("origComb"), 30},   {QStringLiteral("reboque"), 5},
        {QStringLiteral("vol"), 5000},      {QStringLiteral("lacres"), 5000},
        {QStringLiteral("dup"), 120},       {QStringLiteral("detPag"), 100},
        {QStringLiteral("pag"), 100},       {QStringLiteral("obsCont"), 10},
        {QStringLiteral("obsFisco"), 10},   {QStringLiteral("procRef"), 100},
        {QStringLiteral("forDia"), 31},     {QStringLiteral("deduc"), 10},
        {QStringLiteral("defensivo"), 20},  {QStringLiteral("det"), 990},
    };
    // A tag outside the table gets 0, which means no limit. With 120 for dup, the 120th entry
    // passes and the 121st raises.
    const int m = maximo.value(tag, 0);
    if (m > 0 && item > m)
        throw EVizeNFeException(
            QStringLiteral("Grupo <%1> com mais de %2 ocorrências na NF-e (o máximo do leiaute)")
                .arg(tag)
                .arg(m));
}

void TNFeR::ExigirCampo(const QString& grupo, const QString& tag, const QString& descricao) const {
    // Presente counts an empty element too, so this asks only that the tag is written, not that it
    // holds a value. It looks in the current group, so the right group must be extracted before
    // the call.
    if (!ExigirGrupos || Campos.Presente(tag)) return;
    const QString nome = descricao.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(descricao);
    throw EVizeNFeException(
        QStringLiteral("Grupo <%1> sem o campo obrigatório <%2>%3 na NF-e").arg(grupo, tag, nome));
}

void TNFeR::LerIdentificacao() {
    // A wrapper's own versao in front of infNFe is passed over by the attribute look-up.
    NFe.infNFe.ID = Leitor.rAtributo(QStringLiteral("Id="), QStringLiteral("infNFe")).toString();
    if (!TemDigito(NFe.infNFe.ID)) throw EVizeException(QStringLiteral("Não encontrei o atributo: Id"));
    QString versao = Leitor.rAtributo(QStringLiteral("versao="), QStringLiteral("infNFe")).toString();
    versao.replace(u',', u'.');
    bool ok = false;
    const double v = versao.toDouble(&ok);
    if (!ok) throw EVizeException(QStringLiteral("Não encontrei o atributo: versao"));
    NFe.infNFe.Versao = v;
    versao_ = v;
}

// ide is required even with ExigirGrupos off. The emptiness test compares the first '<' after the
// start tag with the last one in the group: with nothing between the tags both are the end tag's,
// while a child element puts another before it.
void TNFeR::LerIde() {
    if (!Extrair(1, QStringLiteral("ide")))
        throw EVizeException(QStringLiteral("Grupo <ide> não encontrado na NF-e"));
    // An empty ide would be written back with an emission time of bare offset, which no
    // reader takes.
    if (Leitor.Grupo.indexOf(u'<', Leitor.Grupo.indexOf(u'>') + 1) == Leitor.Grupo.lastIndexOf(u'<'))
        throw EVizeException(QStringLiteral("Grupo <ide> vazio na NF-e"));
    TIde& ide = NFe.Ide;
    bool ok = false;
    LerCampos(Campos, CamposIde(), ide, versao_);
    // -2 keeps code 0 when the key is built again (0 and -1 would draw a new code).
    if (ide.cNF == 0) ide.cNF = -2;
    // read in every layout: the empty text of a 4.00 note is "no payment indicator"
    ide.indPag = StrToIndPag(ok, Str(QStringLiteral("indPag")));
    if (versao_ >= 3.00) {
        ide.dEmi = DatHor(QStringLiteral("dhEmi"));
        ide.dSaiEnt = DatHor(QStringLiteral("dhSaiEnt"));
    }
    ide.dhCont = DatHor(QStringLiteral("dhCont"));
    // Last, because it makes each NFref the current group and the readers above need ide itself.
    LerNFref();
}

void TNFeR::LerNFref() {
    TNFrefCollection& lista = NFe.Ide.NFref;
    lista.Clear();
    for (int n = 1; Extrair(2, QStringLiteral("NFref"), n); ++n) {
        TNFrefCollectionItem& r = *lista.New();
        LerCampos(Campos, CamposNFref(), r);
        // A missing or blank refNF leaves RefNF as New() made it. The current group stays NFref,
        // so the fields are looked up in the whole reference.
        if (!Esp(QStringLiteral("refNF")).trimmed().isEmpty()) LerCampos(Campos, CamposRefNF(), r.RefNF);
        if (!Esp(QStringLiteral("refNFP")).trimmed().isEmpty()) {
            LerCampos(Campos, CamposRefNFP(), r.RefNFP);
            r.RefNFP.CNPJCPF = CNPJCPF();
            // Going through Int drops leading zeros: "04" is kept as "4", and an absent mod as
            // "0".
            r.RefNFP.modelo = QString::number(Int(QStringLiteral("mod")));
        }
        LerCampos(Campos, CamposRefECF(), r.RefECF);
    }
}

void TNFeR::LerEmit() {
    if (!Extrair(1, QStringLiteral("emit"))) return;
    TEmit& e = NFe.Emit;
    bool ok = false;
    const QString grupo = QStringLiteral("emit");
    // CPF is asked for only when there is no CNPJ, so an issuer with neither raises with a message
    // that names both. The checks on emit itself come before the first assignment to e.
    if (!Campos.Presente(QStringLiteral("CNPJ")))
        ExigirCampo(grupo, QStringLiteral("CPF"), QStringLiteral("CNPJ ou CPF do emitente"));
    ExigirCampos(grupo, CamposEmit());
    if (versao_ >= 2.00)
        ExigirCampo(grupo, QStringLiteral("CRT"), QStringLiteral("Código de Regime Tributário"));
    ExigirCampo(grupo, QStringLiteral("enderEmit"), QStringLiteral("Endereço do emitente"));
    e.CNPJCPF = CNPJCPF();
    LerCampos(Campos, CamposEmit(), e, versao_);
    // an unknown regime reads as the first of the code table, the regular one
    e.CRT = StrToCRT(ok, Str(QStringLiteral("CRT")));
    // enderEmit becomes the current group here, so the issuer's own fields have to be read before;
    // the checks and readers below look only inside the address.
    if (!Extrair(2, QStringLiteral("enderEmit"))) return;
    // the issuer's CEP is written always, yet the schema lets it go
    ExigirCampos(QStringLiteral("enderEmit"), CamposEnderEmit(), {u"CEP"});
    LerEnderecoDaParte(Campos, CamposEnderEmit(), e.EnderEmit);
}

void TNFeR::LerAvulsa() {
    if (Extrair(1, QStringLiteral("avulsa"))) LerCampos(Campos, CamposAvulsa(), NFe.Avulsa);
}

void TNFeR::LerDest() {
    TDest& d = NFe.Dest;
    if (!Extrair(1, QStringLiteral("dest"))) {
        d.indIEDest = inNaoContribuinte;
        return;
    }
    d.CNPJCPF = CNPJCPF();
    LerCampos(Campos, CamposDest(), d, versao_);
    if (Extrair(2, QStringLiteral("enderDest"))) LerEnderecoDaParte(Campos, CamposEnderDest(), d.EnderDest);
}

void TNFeR::LerLocais() {
    if (Extrair(1, QStringLiteral("retirada"))) {
        TLocal<TRetirada>& r = NFe.Retirada;
        r.CNPJCPF = CNPJCPF();
        LerCampos(Campos, CamposRetirada(), r);
    }
    if (Extrair(1, QStringLiteral("entrega"))) {
        TLocal<TEntrega>& e = NFe.Entrega;
        e.CNPJCPF = CNPJCPF();
        LerCampos(Campos, CamposEntrega(), e);
    }
}

void TNFeR::LerAutXML() {
    // The list is emptied even when the note has no autXML, so entries of an earlier reading do
    // not stay.
    NFe.autXML.Clear();
    for (int n = 1; Extrair(1, QStringLiteral("autXML"), n); ++n)
        NFe.autXML.New()->CNPJCPF = CNPJCPF();
}

} // namespace qelt::fiscal::nfe
