// Head of infNFe: ide with its references, issuer, tax office, recipient, pick-up and
// delivery places and the parties allowed to download the XML. The fields are the groups'
// tables (CamposIde.h); what stays here is computed or checked.
#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/campos/CamposNFe.h"
#include "fiscal/nfe/xml/EscritaCampos.h"
#include "fiscal/nfe/xml/EscritaGrupos.h"
#include "fiscal/nfe/xml/NFeW.h"
#include "fiscal/nfe/xml/TextosEscrita.h"

namespace qelt::fiscal::nfe {

namespace {

using escrita::kInvalido;

using escrita::S;

// "ISENTO" as written; any other registration reduced to its digits.
QString IEDigitos(const QString& ie) {
    // " ISENTO " gives "ISENTO" and "12.345-6" gives "123456". The comparison is case-sensitive:
    // "isento" has no digits and ends up empty.
    return ie.trimmed() == QLatin1String("ISENTO") ? ie.trimmed() : SomenteDigitos(ie);
}

// The address rows of a party, with its city and state as resolved and the country it is
// written with.
template <class G>
void EscreverEnderecoDaParte(TGerador& g, double versao, const TTabelaNFe<G>& t, const G& e, int cMun,
                             const QString& xMun, const QString& UF, int cPais) {
    // City, state and country come from the parameters, not from the party, since the caller may
    // have replaced them. The remaining fields are read from the party, in the order of the
    // address group.
    EscreverParteNFe(g, versao, t, e, u"xLgr");
    const TCampoNFe<G>& mun = CampoNFe(t, u"cMun", versao);
    EscreverCampoNFe(g, versao, mun, cMun);
    // A bad code is written all the same; the alert tells the user which field to correct.
    if (!ValidarCodigoMunicipio(cMun))
        g.wAlerta(mun.Id(), mun.Tag(), S("Código IBGE do município"), kInvalido);
    EscreverCampoNFe(g, versao, t, u"xMun", xMun);
    const TCampoNFe<G>& uf = CampoNFe(t, u"UF", versao);
    EscreverCampoNFe(g, versao, uf, UF);
    if (!ValidarUF(UF)) g.wAlerta(uf.Id(), uf.Tag(), uf.Descricao(), kInvalido);
    EscreverParteNFe(g, versao, t, e, u"CEP");
    const TCampoNFe<G>& pais = CampoNFe(t, u"cPais", versao);
    EscreverCampoNFe(g, versao, pais, cPais);
    // A country of 0 counts as not given and raises no alert. The validator's answer is compared
    // with 1, as it is not a plain yes or no.
    if (cPais > 0 && ValidarCodigoPais(cPais) != 1)
        g.wAlerta(pais.Id(), pais.Tag(), pais.Descricao(), kInvalido);
    EscreverParteNFe(g, versao, t, e, u"xPais");
    EscreverCampoNFe(g, versao, t, u"fone", SomenteDigitos(e.fone));
}

// The state and month that open a paper reference, each checked.
template <class G> void EscreverUFEMesDaRef(TGerador& g, double versao, const TTabelaNFe<G>& t, const G& r) {
    // The checks follow the writing, so an invalid state or month appears in the text and in the
    // alert list.
    const TCampoNFe<G>& uf = CampoNFe(t, u"cUF", versao);
    EscreverCampoNFe(g, versao, uf, r.cUF);
    if (!ValidarCodigoUF(r.cUF)) g.wAlerta(uf.Id(), uf.Tag(), uf.Descricao(), kInvalido);
    const TCampoNFe<G>& mes = CampoNFe(t, u"AAMM", versao);
    EscreverCampoNFe(g, versao, mes, r.AAMM);
    if (!ValidarAAMM(r.AAMM)) g.wAlerta(mes.Id(), mes.Tag(), mes.Descricao(), S("Periodo inválido"));
}

// The pick-up and delivery places share their fields; the caller gives the city as it is
// to be written.
template <class G>
void EscreverLocalDaParte(TGerador& g, double versao, const TTabelaNFe<G>& t, const G& l,
                          const QString& grupo, const QString& serie, const QString& xUF, const QString& xMun,
                          int cMun) {
    // The letter builds the field ids: "F" gives F01, F02 and F02a for the pick-up place, "G" the
    // same numbers for the delivery place.
    g.wGrupo(grupo, serie + QLatin1String("01"));
    g.wCampoCNPJCPF(serie + QLatin1String("02"), serie + QLatin1String("02a"), l.CNPJCPF, true, false);
    EscreverParteNFe(g, versao, t, l, u"xNome");
    EscreverEnderecoDaParte(g, versao, t, l, cMun, xMun, xUF, l.cPais);
    EscreverParteNFe(g, versao, t, l, u"email");
    // Taken by value because the branch below changes min and oc; the table is shared by later
    // notes.
    TCampoNFe<G> ie = CampoNFe(t, u"IE", versao);
    if (l.IE.trimmed() == QLatin1String("ISENTO")) { // the word is written as a required field
        ie.min = 0;
        ie.oc = 1;
    }
    EscreverCampoNFe(g, versao, ie, IEDigitos(l.IE));
    g.wGrupo(QLatin1Char('/') + grupo);
}

} // namespace

// Fills the three output parameters in two steps: first the given values or the fixed ones for
// abroad, then, if the option is on, the missing half of the code and name pair.
void TNFeW::ResolverMunicipioUF(QString& xUF, QString& xMun, int& cMun, int cPais, const QString& vxUF,
                                const QString& vxMun, int vcMun) const {
    const bool brasil = cPais == kCodigoPaisBrasil;
    // Any country other than Brazil gets 9999999, "EXTERIOR" and "EX", and what the model holds
    // for city and state is not used.
    cMun = brasil ? vcMun : 9999999;
    xMun = brasil ? vxMun : QStringLiteral("EXTERIOR");
    xUF = brasil ? vxUF : QStringLiteral("EX");
    if (!Opcoes.NormatizarMunicipios) return;
    // A missing code is looked up by name and state, a missing name by code. The two fixed values
    // for abroad are excluded, since they belong to no city in the file.
    if (cMun == 0 && xMun != QLatin1String("EXTERIOR")) {
        cMun = BuscarCodigoMunicipio(xMun, xUF, Opcoes.PathArquivoMunicipios);
    } else if (xMun.isEmpty() && cMun != 9999999) {
        BuscarMunicipioPorCodigo(cMun, xUF, Opcoes.PathArquivoMunicipios, xMun, true);
    }
}

void TNFeW::EscreverIde() {
    const TIde& ide = NFe.Ide;
    const TTabelaNFe<TIde>& t = CamposIde();
    Grupo(S("ide"), S("B01"));
    EscreverParteNFe(Gerador, V(), t, ide, u"cUF");
    if (!ValidarCodigoUF(ide.cUF)) Alerta(S("B02"), S("cUF"), S("Código IBGE da UF"), kInvalido);
    // Taken from the key, not from the model, and padded to eight places: 1234 becomes "00001234".
    // The text form keeps the leading zeros.
    EscreverCampoNFe(Gerador, V(), t, u"cNF",
                     QString::number(ExtrairCodigoChaveAcesso(NFe.infNFe.ID)).rightJustified(8, u'0'));
    EscreverParteNFe(Gerador, V(), t, ide, u"natOp");
    // From 3.00 on date and time share one element with the offset; before that the date stands
    // alone and the exit time has its own field.
    if (V() >= 3.00) {
        EscreverCampoNFe(Gerador, V(), t, u"dhEmi", DataHoraUF(ide.dEmi, S("dhEmi")));
        // An exit moment is written only for model 55 and only when there is one; DataHoraUF would
        // throw on an invalid date.
        if (ide.modelo == 55 && !DataZero(ide.dSaiEnt.date()))
            EscreverCampoNFe(Gerador, V(), t, u"dhSaiEnt", DataHoraUF(ide.dSaiEnt, S("dhSaiEnt")));
    } else {
        EscreverParteNFe(Gerador, V(), t, ide, u"dEmi");
        if (!DataZero(ide.dSaiEnt.date())) EscreverParteNFe(Gerador, V(), t, ide, u"hSaiEnt");
    }
    EscreverParteNFe(Gerador, V(), t, ide, u"tpNF");
    if (!ValidarCodigoMunicipio(ide.cMunFG))
        Alerta(S("B12"), S("cMunFG"), S("Código do Município FG"), kInvalido);
    // The references moved: before 3.00 they follow the city of the taxable event, from 3.00 on
    // they close ide. The two opposite tests make sure they are written once.
    if (V() < 3.00) EscreverNFref();
    Gerador.IDNivel = S("B01");
    EscreverParteNFe(Gerador, V(), t, ide, u"tpImp");
    // Set by GerarChave, so it matches the last digit of the key.
    EscreverCampoNFe(Gerador, V(), t, u"cDV", ide.cDV);
    EscreverParteNFe(Gerador, V(), t, ide, u"tpAmb");
    // Date or reason alone opens the contingency fields. From 3.00 on a reason without a valid
    // date makes DataHoraUF throw, so both must be filled together.
    if (!DataZero(ide.dhCont.date()) || !ide.xJust.isEmpty()) {
        EscreverCampoNFe(Gerador, V(), t, u"dhCont",
                         V() >= 3.00 ? DataHoraUF(ide.dhCont, S("dhCont"))
                                     : ide.dhCont.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")));
        EscreverParteNFe(Gerador, V(), t, ide, u"xJust");
    }
    if (V() >= 3.00) EscreverNFref();
    Grupo(S("/ide"));
}

void TNFeW::EscreverNFref() {
    const TNFrefCollection& refs = NFe.Ide.NFref;
    for (int i = 0; i < refs.Count(); ++i) {
        Grupo(S("NFref"), S("BA01"));
        // The tests are independent: an entry holding several kinds of reference writes them all
        // in one NFref. For the numbered kinds the document number decides, and 0 means absent.
        if (!refs[i].refNFe.isEmpty() || !refs[i].refNFeSig.isEmpty()) EscreverRefNFe(i);
        if (refs[i].RefNF.nNF > 0) EscreverRefNF(i);
        if (refs[i].RefNFP.nNF > 0) EscreverRefNFP(i);
        if (!refs[i].refCTe.isEmpty()) EscreverRefCTe(i);
        if (!refs[i].RefECF.nCOO.isEmpty()) EscreverRefECF(i);
        Grupo(S("/NFref"));
    }
    // The limit is checked once, after the loop, over all kinds of reference together.
    AlertaLimite(refs.Count(), 999, S("B12a"), S("NFref"), S("Quantidade de Documento Fiscal"));
}

void TNFeW::EscreverRefNFe(int i) {
    const TNFrefCollectionItem& r = NFe.Ide.NFref[i];
    // refNFe takes precedence; refNFeSig is written only when refNFe is empty, and its key is not
    // checked here.
    if (!r.refNFe.isEmpty()) {
        EscreverCampoNFe(Gerador, V(), CamposNFref(), u"refNFe", SomenteDigitos(r.refNFe));
        if (!ValidarChave(r.refNFe))
            Alerta(S("B13"), S("refNFe"), S("Chave de acesso das NF-e referenciadas"), kInvalido);
    } else {
        EscreverCampoNFe(Gerador, V(), CamposNFref(), u"refNFeSig", SomenteDigitos(r.refNFeSig));
    }
}

void TNFeW::EscreverRefNF(int i) {
    const TRefNF& r = NFe.Ide.NFref[i].RefNF;
    const TTabelaNFe<TRefNF>& t = CamposRefNF();
    Grupo(S("refNF"), S("BA03"));
    EscreverUFEMesDaRef(Gerador, V(), t, r);
    // Written by its own call between the month and the model, the place the schema gives it.
    Gerador.wCampoCNPJ(S("B17"), r.CNPJ, kCodigoPaisBrasil, true);
    EscreverParteNFe(Gerador, V(), t, r, u"mod");
    // The accepted models depend on the layout version, which is why V() goes along.
    if (!ValidarModeloNFReferenciada(r.modelo, V()))
        Alerta(S("B18"), S("mod"), S("Modelo do Documento Fiscal"), S("Modelo de documento inválido"));
    EscreverParteNFe(Gerador, V(), t, r, u"serie");
    Grupo(S("/refNF"));
}

void TNFeW::EscreverRefNFP(int i) {
    const TRefNFP& r = NFe.Ide.NFref[i].RefNFP;
    const TTabelaNFe<TRefNFP>& t = CamposRefNFP();
    Grupo(S("refNFP"), S("BA10"));
    EscreverUFEMesDaRef(Gerador, V(), t, r);
    // The first id belongs to the CNPJ and the second to the CPF, as a rural producer may have
    // either.
    Gerador.wCampoCNPJCPF(S("B20d"), S("B20e"), r.CNPJCPF);
    EscreverParteNFe(Gerador, V(), t, r, u"IE");
    Grupo(S("/refNFP"));
}

void TNFeW::EscreverRefCTe(int i) {
    const QString& chave = NFe.Ide.NFref[i].refCTe;
    EscreverCampoNFe(Gerador, V(), CamposNFref(), u"refCTe", SomenteDigitos(chave));
    // Validates the text as stored, whereas the element gets only its digits.
    if (!ValidarChave(chave))
        Alerta(S("B20i"), S("refCTe"), S("Chave de acesso do CT-e referenciado"), kInvalido);
}

void TNFeW::EscreverRefECF(int i) {
    EscreverGrupoNFe(Gerador, V(), CamposRefECF(), NFe.Ide.NFref[i].RefECF, S("refECF"), S("BA20"));
}

void TNFeW::EscreverEmit() {
    const TEmit& e = NFe.Emit;
    const TTabelaNFe<TEmit>& t = CamposEmit();
    Grupo(S("emit"), S("C01"));
    Gerador.wCampoCNPJCPF(S("C02"), S("C02a"), e.CNPJCPF);
    EscreverParteNFe(Gerador, V(), t, e, u"xNome");
    EscreverEnderEmit();
    // The nested address is closed, so the level id goes back to that of emit before its remaining
    // fields.
    Gerador.IDNivel = S("C01");
    EscreverCampoNFe(Gerador, V(), t, u"IE", IEDigitos(e.IE));
    // Checked only on request, and not for a note issued by the tax office. The state comes from
    // Ide.cUF, not from the issuer's address.
    if (Opcoes.ValidarInscricoes && NFe.Ide.procEmi != peAvulsaFisco) {
        if (e.IE.isEmpty())
            Alerta(S("C17"), S("IE"), S("Inscrição Estadual"), S("Nenhum valor informado"));
        else if (!ValidarIE(e.IE, CodigoUFToUF(NFe.Ide.cUF)))
            Alerta(S("C17"), S("IE"), S("Inscrição Estadual"), kInvalido);
    }
    EscreverParteNFe(Gerador, V(), t, e, u"IEST");
    // The CNAE goes with the municipal registration: without IM it is left out even when filled.
    if (!e.IM.isEmpty()) EscreverParteNFe(Gerador, V(), t, e, u"CNAE");
    EscreverParteNFe(Gerador, V(), t, e, u"CRT");
    Grupo(S("/emit"));
}

void TNFeW::EscreverEnderEmit() {
    const TenderEmit& e = NFe.Emit.EnderEmit;
    QString xUF, xMun;
    int cMun = 0;
    // The issuer is taken as located in Brazil: the constant is passed both here and for the
    // written country, whatever the model says.
    ResolverMunicipioUF(xUF, xMun, cMun, kCodigoPaisBrasil, e.UF, e.xMun, e.cMun);
    Grupo(S("enderEmit"), S("C05"));
    EscreverEnderecoDaParte(Gerador, V(), CamposEnderEmit(), e, cMun, xMun, xUF, kCodigoPaisBrasil);
    Grupo(S("/enderEmit"));
}

void TNFeW::EscreverAvulsa() {
    const TAvulsa& a = NFe.Avulsa;
    const TTabelaNFe<TAvulsa>& t = CamposAvulsa();
    Grupo(S("avulsa"), S("D01"));
    EscreverParteNFe(Gerador, V(), t, a, u"CNPJ");
    EscreverCampoNFe(Gerador, V(), t, u"fone", SomenteDigitos(a.fone));
    EscreverParteNFe(Gerador, V(), t, a, u"UF");
    if (!ValidarUF(a.UF)) Alerta(S("D07"), S("UF"), S("Sigla da UF"), kInvalido);
    EscreverParteNFe(Gerador, V(), t, a, u"nDAR");
    Grupo(S("/avulsa"));
}

void TNFeW::EscreverDest() {
    // Not const: below 3.10 indIEDest is set in the model further down.
    TDest& d = NFe.Dest;
    const TTabelaNFe<TDest>& t = CamposDest();
    const bool nfe = NFe.Ide.modelo == 55;
    Grupo(S("dest"), S("E01"));
    // From 3.00 on a foreign identification, or a filled country other than Brazil, replaces CNPJ
    // and CPF. Earlier layouts take the other branch.
    if (V() >= 3.00 &&
        (!d.idEstrangeiro.isEmpty() || (d.EnderDest.cPais != 0 && d.EnderDest.cPais != kCodigoPaisBrasil)))
        EscreverParteNFe(Gerador, V(), t, d, u"idEstrangeiro");
    else
        Gerador.wCampoCNPJCPF(S("E02"), S("E03"), d.CNPJCPF, nfe);
    // A copy, so that the change of oc does not reach the shared table.
    TCampoNFe<TDest> nome = CampoNFe(t, u"xNome", V());
    nome.oc = nfe ? 1 : 0; // the consumer of an NFC-e may go unnamed
    // In the test environment the fixed text replaces the recipient's name, whatever the model
    // holds.
    EscreverCampoNFe(Gerador, V(), nome,
                     NFe.Ide.tpAmb == taHomologacao
                         ? S("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL")
                         : d.xNome);
    // Filled by EscreverEnderDest with the state as written, "EX" for abroad. It stays empty when
    // a model 65 note has no street, and the registration check below uses it.
    QString UF;
    if (nfe || !d.EnderDest.xLgr.isEmpty()) EscreverEnderDest(UF);
    Gerador.IDNivel = S("E01");
    // Layouts before 3.10 have no such field. Setting the model to inContribuinte keeps an old
    // inIsento from suppressing the registration in the test below.
    if (V() >= 3.10)
        EscreverParteNFe(Gerador, V(), t, d, u"indIEDest");
    else
        d.indIEDest = inContribuinte;
    // An exempt recipient gets no IE. Otherwise an empty one is passed to the writer only before
    // 3.00.
    if (d.indIEDest != inIsento && (!d.IE.isEmpty() || V() < 3.00)) {
        // blanks for the consumer of an NFC-e leave the field out
        if (!(!d.IE.isEmpty() && d.IE.trimmed().isEmpty() && NFe.Ide.modelo == 65))
            EscreverCampoNFe(Gerador, V(), t, u"IE", IEDigitos(d.IE));
        if (Opcoes.ValidarInscricoes && !d.IE.isEmpty() && d.IE.trimmed() != QLatin1String("ISENTO") &&
            !ValidarIE(d.IE, UF))
            Alerta(S("E17"), S("IE"), S("Inscrição Estadual"), kInvalido);
    }
    EscreverParteNFe(Gerador, V(), t, d, u"ISUF");
    if (Opcoes.ValidarInscricoes && !d.ISUF.isEmpty() && !ValidarSUFRAMA(d.ISUF))
        Alerta(S("E18"), S("ISUF"), S("Inscrição na SUFRAMA"), kInvalido);
    EscreverParteNFe(Gerador, V(), t, d, u"IM");
    Grupo(S("/dest"));
}

// UF is an output: EscreverDest needs the resolved state to check the registration.
void TNFeW::EscreverEnderDest(QString& UF) {
    const TEnderDest& e = NFe.Dest.EnderDest;
    QString xMun;
    int cMun = 0;
    ResolverMunicipioUF(UF, xMun, cMun, e.cPais, e.UF, e.xMun, e.cMun);
    Grupo(S("enderDest"), S("E05"));
    EscreverEnderecoDaParte(Gerador, V(), CamposEnderDest(), e, cMun, xMun, UF, e.cPais);
    Grupo(S("/enderDest"));
}

void TNFeW::EscreverRetirada() {
    const TLocal<TRetirada>& r = NFe.Retirada;
    QString xUF, xMun;
    int cMun = 0;
    // the pick-up place's city is resolved with the issuer's country
    ResolverMunicipioUF(xUF, xMun, cMun, NFe.Emit.EnderEmit.cPais, r.UF, r.xMun, r.cMun);
    EscreverLocalDaParte(Gerador, V(), CamposRetirada(), r, S("retirada"), S("F"), xUF, xMun, cMun);
}

void TNFeW::EscreverEntrega() {
    const TLocal<TEntrega>& e = NFe.Entrega;
    // City and state go out as the model has them; ResolverMunicipioUF is not called, so
    // NormatizarMunicipios has no effect on this group.
    EscreverLocalDaParte(Gerador, V(), CamposEntrega(), e, S("entrega"), S("G"), e.UF, e.xMun, e.cMun);
}

void TNFeW::EscreverAutXML() {
    for (int i = 0; i < NFe.autXML.Count(); ++i) {
        Grupo(S("autXML"), S("G50"));
        Gerador.wCampoCNPJCPF(S("G51"), S("G52"), NFe.autXML[i].CNPJCPF);
        Grupo(S("/autXML"));
    }
    // Every entry has been written by now; an eleventh only adds the alert.
    AlertaLimite(NFe.autXML.Count(), 10, S("G50"), S("autXML"));
}

} // namespace qelt::fiscal::nfe
