/*
 * Builds the XML text of one CF-e by walking the model group by group and handing each field to
 * the shared field writer, Gerador, which gathers both the text and the alerts. GerarXml sets the
 * mode and clears the previous run first, then calls the group methods in layout order, since each
 * call appends to the same text. Completo() decides in each group which fields belong only to the
 * complete document. Checks made here add alerts beside the field and do not stop the writing, so
 * the outcome is read from the alert list at the end.
 */
#include "fiscal/sat/cfe/CFeW.h"

#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "platform/brasil/Documentos.h"

namespace qelt::fiscal::cfe {

QString MensagemMaximoOcorrencias(int maximo) {
    return QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo ") +
           QString::number(maximo);
}

// The issuer and the software house are always companies: fewer digits are a CNPJ whose
// leading zeros were dropped, never a CPF.
void GerarCNPJEmpresaCFe(TGerador& gerador, const QString& id, const QString& cnpj,
                         const QString& descricao) {
    // Thirteen digits such as 1234567000195 become 01234567000195. Padding does not shorten, so a
    // longer number reaches the field writer whole, and an empty one arrives as fourteen zeros.
    const QString digitos = SomenteDigitos(cnpj.trimmed()).rightJustified(14, u'0');
    gerador.wCampo(tcStr, id, QStringLiteral("CNPJ"), 14, 14, 1, digitos, descricao);
    // The check digits are tested apart from the size, after the field has been handed over, so a
    // wrong number still appears in the text along with its alert.
    if (!br::CNPJValido(digitos))
        gerador.wAlerta(id, QStringLiteral("CNPJ"), descricao, QStringLiteral("Conteúdo inválido"));
}

namespace {

QString VersaoCFeTexto(double versao) {
    return FormatarDecimal(versao, 2);
}

// Restores the field writer's blank-run option however the one field ends.
class TRetirarEspacosDesligado {
public:
    // The old value is copied in the initialiser list, before the body switches the option off;
    // taken later, it would be false and the destructor would restore nothing. The writer is held
    // by reference and must outlive this object.
    explicit TRetirarEspacosDesligado(TGerador& g) : gerador_(g), antes_(g.Opcoes.RetirarEspacos) {
        gerador_.Opcoes.RetirarEspacos = false;
    }
    ~TRetirarEspacosDesligado() { gerador_.Opcoes.RetirarEspacos = antes_; }
    // A copy would restore the option when it was destroyed, while the original still needed it
    // off.
    TRetirarEspacosDesligado(const TRetirarEspacosDesligado&) = delete;
    TRetirarEspacosDesligado& operator=(const TRetirarEspacosDesligado&) = delete;

private:
    TGerador& gerador_;
    bool antes_;
};

} // namespace

TCFeW::TCFeW(TCFe& AOwner) : CFe(AOwner) {
    Gerador.IgnorarTagNivel = QStringLiteral("|?xml version|CFe xmlns|infCFe versao|obsCont|obsFisco|");
}

void TCFeW::Campo(TpcnTipoCampo tipo, const QString& id, const QString& tag, int min, int max, int oc,
                  const QVariant& valor, const QString& descricao) {
    Gerador.wCampo(tipo, id, tag, min, max, oc, valor, descricao);
}

// Takes the amount as a double and wraps it in a QVariant, so the callers pass model amounts
// directly while the number of decimals follows from the field type, such as tcDe2.
void TCFeW::Valor(TpcnTipoCampo tipo, const QString& id, const QString& tag, int min, int max, int oc,
                  double valor, const QString& descricao) {
    Gerador.wCampo(tipo, id, tag, min, max, oc, QVariant(valor), descricao);
}

void TCFeW::Alerta(const QString& id, const QString& tag, const QString& descricao, const QString& msg) {
    Gerador.wAlerta(id, tag, descricao, msg);
}

// Only the digits of the ID are used, so the name is the same with or without the "CFe" prefix.
// With an empty ID the name is just "-cfe.xml".
QString TCFeW::ObterNomeArquivo() const {
    return SomenteDigitos(CFe.infCFe.ID) + QStringLiteral("-cfe.xml");
}

// The same object can write several times, because text, alerts and nesting state are all cleared
// at the start. A leftover alert would otherwise make a good document return false. The mode must
// be stored before the first group method runs, as Completo() reads it.
bool TCFeW::GerarXml(bool ApenasTagsAplicacao) {
    apenasTagsAplicacao_ = ApenasTagsAplicacao;
    Gerador.ArquivoFormatoXML.clear();
    Gerador.ArquivoFormatoTXT.clear();
    Gerador.ListaDeAlertas.clear();
    Gerador.TagNivel.clear();
    Gerador.Opcoes.NivelIdentacao = 0;

    Gerador.wGrupo(QStringLiteral("CFe"));
    // Opens infCFe and leaves it open: the groups that follow are its children, and the closing
    // tag is written further down in this method.
    GerarInfCFe();
    GerarIde();
    GerarEmit();
    GerarDest();
    GerarEntrega();
    GerarDet();
    GerarTotal();
    GerarPgto();
    GerarInfAdic();
    // From layout 0.08 on, the fisco notes stand directly under infCFe; up to 0.07 GerarInfAdic
    // writes its own list inside infAdic. The two version tests do not overlap, so at most one of
    // the lists is written.
    if (CFe.infCFe.versaoDadosEnt >= 0.08 && Completo())
        GerarObsFisco(CFe.obsFisco, QStringLiteral("ZA01"), QStringLiteral("ZA02"), QStringLiteral("ZA03"));
    Gerador.wGrupo(QStringLiteral("/infCFe"));
    // The signature comes after infCFe is closed, making it a sibling of the element it refers to
    // and not part of it.
    GerarSignature();
    Gerador.wGrupo(QStringLiteral("/CFe"));
    return Gerador.ListaDeAlertas.isEmpty();
}

// Name and attributes are joined into one string because the group call takes the opening tag as a
// whole. Sale data carries versaoDadosEnt alone; the complete document puts versao before it and
// versaoSB and Id after it.
void TCFeW::GerarInfCFe() {
    QString grupo = QStringLiteral("infCFe");
    if (Completo()) grupo += QStringLiteral(" versao=\"%1\"").arg(VersaoCFeTexto(CFe.infCFe.versao));
    grupo += QStringLiteral(" versaoDadosEnt=\"%1\"").arg(VersaoCFeTexto(CFe.infCFe.versaoDadosEnt));
    if (Completo()) {
        // Padded to six digits, so a versaoSB of 10203 is written as "010203".
        grupo += QStringLiteral(" versaoSB=\"%1\"").arg(InteiroComZeros(CFe.infCFe.versaoSB, 6));
        // The ID goes into the tag as raw text, outside the field writer, so it has to be escaped
        // here.
        grupo += QStringLiteral(" Id=\"%1\"").arg(EscaparXml(CFe.infCFe.ID));
    }
    Gerador.wGrupo(grupo, QStringLiteral("A01"));
}

// In sale data mode the group holds just the software house's CNPJ, signAC and numeroCaixa;
// number, date, key parts and QR Code signature are added for the complete CF-e.
void TCFeW::GerarIde() {
    const Tide& ide = CFe.ide;
    Gerador.wGrupo(QStringLiteral("ide"), QStringLiteral("B01"));
    if (Completo()) {
        Campo(tcInt, QStringLiteral("B02"), QStringLiteral("cUF"), 2, 2, 0, ide.cUF,
              QStringLiteral("Código IBGE da UF"));
        // The field writer is given only the size limits of cUF, so the code itself is checked
        // separately: a two-digit number that is no state code fits the size but still gets an
        // alert.
        if (!ValidarCodigoUF(ide.cUF))
            Alerta(QStringLiteral("B02"), QStringLiteral("cUF"), QStringLiteral("Código IBGE da UF"),
                   QStringLiteral("Conteúdo inválido"));
        Campo(tcInt, QStringLiteral("B03"), QStringLiteral("cNF"), 6, 6, 0, ide.cNF,
              QStringLiteral("Código numérico aleatório"));
        Campo(tcInt, QStringLiteral("B04"), QStringLiteral("mod"), 2, 2, 0, ide.modelo,
              QStringLiteral("Modelo do documento fiscal"));
        Campo(tcInt, QStringLiteral("B05"), QStringLiteral("nserieSAT"), 9, 9, 0, ide.nserieSAT,
              QStringLiteral("Número de série do equipamento SAT"));
        // Sent as text so that the leading zeros stay: number 123 becomes "000123". The other
        // numbers around it go as integers.
        Campo(tcStr, QStringLiteral("B06"), QStringLiteral("nCFe"), 6, 6, 0, InteiroComZeros(ide.nCFe, 6),
              QStringLiteral("Número do Cupom Fiscal Eletrônico"));
        Campo(tcDatCFe, QStringLiteral("B07"), QStringLiteral("dEmi"), 8, 8, 0, ide.dEmi(),
              QStringLiteral("Data de emissão"));
        Campo(tcHorCFe, QStringLiteral("B08"), QStringLiteral("hEmi"), 6, 6, 0, ide.hEmi(),
              QStringLiteral("Hora de emissão"));
        Campo(tcInt, QStringLiteral("B09"), QStringLiteral("cDV"), 1, 1, 0, ide.cDV,
              QStringLiteral("Dígito verificador da chave de acesso"));
        Campo(tcStr, QStringLiteral("B10"), QStringLiteral("tpAmb"), 1, 1, 0, TpAmbToStr(ide.tpAmb),
              QStringLiteral("Tipo de ambiente"));
    }
    GerarCNPJEmpresaCFe(Gerador, QStringLiteral("B11"), ide.CNPJ,
                        QStringLiteral("CNPJ da empresa desenvolvedora do aplicativo"));
    Campo(tcStr, QStringLiteral("B12"), QStringLiteral("signAC"), 1, 344, 1, ide.signAC,
          QStringLiteral("Assinatura do aplicativo comercial"));
    if (Completo())
        Campo(tcStr, QStringLiteral("B13"), QStringLiteral("assinaturaQRCODE"), 344, 344, 0,
              ide.assinaturaQRCODE, QStringLiteral("Assinatura digital para o QR Code"));
    Campo(tcInt, QStringLiteral("B14"), QStringLiteral("numeroCaixa"), 3, 3, 1, ide.numeroCaixa,
          QStringLiteral("Número do caixa ao qual o SAT está conectado"));
    Gerador.wGrupo(QStringLiteral("/ide"));
}

// Both modes write CNPJ, IE and indRatISSQN. Names, address and cRegTrib are reserved for the
// complete document, while the municipal fields depend on the data.
void TCFeW::GerarEmit() {
    const TEmit& emitente = CFe.Emit;
    Gerador.wGrupo(QStringLiteral("emit"), QStringLiteral("C01"));
    GerarCNPJEmpresaCFe(Gerador, QStringLiteral("C02"), emitente.CNPJ, QStringLiteral("CNPJ do emitente"));
    if (Completo()) {
        Campo(tcStr, QStringLiteral("C03"), QStringLiteral("xNome"), 1, 60, 0, emitente.xNome,
              QStringLiteral("Razão social ou nome do emitente"));
        Campo(tcStr, QStringLiteral("C04"), QStringLiteral("xFant"), 1, 60, 0, emitente.xFant,
              QStringLiteral("Nome fantasia"));
        GerarEnderEmit();
    }
    // Padded to twelve for the size check only: the field writer trims what it writes.
    Campo(tcStrOrig, QStringLiteral("C12"), QStringLiteral("IE"), 12, 14, 1,
          SomenteDigitos(emitente.IE).leftJustified(12, u' '), QStringLiteral("Inscrição Estadual"));
    // One test governs two fields: without a municipal registration the ISSQN regime is left out
    // too, even if the model has one set. An IM made only of blanks counts as absent.
    const bool comIM = !emitente.IM.trimmed().isEmpty();
    if (comIM)
        Campo(tcStr, QStringLiteral("C13"), QStringLiteral("IM"), 1, 15, 1, emitente.IM,
              QStringLiteral("Inscrição Municipal"));
    if (Completo())
        Campo(tcInt, QStringLiteral("C14"), QStringLiteral("cRegTrib"), 1, 1, 1,
              RegTribToStr(emitente.cRegTrib), QStringLiteral("Código de Regime Tributário"));
    if (comIM && emitente.cRegTribISSQN != RTISSNenhum)
        Campo(tcInt, QStringLiteral("C15"), QStringLiteral("cRegTribISSQN"), 1, 1, 1,
              RegTribISSQNToStr(emitente.cRegTribISSQN),
              QStringLiteral("Regime Especial de Tributação do ISSQN"));
    Campo(tcStr, QStringLiteral("C16"), QStringLiteral("indRatISSQN"), 1, 1, 1,
          IndRatISSQNToStr(emitente.indRatISSQN),
          QStringLiteral("Indicador de rateio do desconto sobre subtotal entre itens sujeitos ao ISSQN"));
    Gerador.wGrupo(QStringLiteral("/emit"));
}

// Called by GerarEmit for the complete document only, between xFant and IE, where the layout
// places the address.
void TCFeW::GerarEnderEmit() {
    const TenderEmit& e = CFe.Emit.EnderEmit;
    Gerador.wGrupo(QStringLiteral("enderEmit"), QStringLiteral("C05"));
    Campo(tcStr, QStringLiteral("C06"), QStringLiteral("xLgr"), 2, 60, 0, e.xLgr,
          QStringLiteral("Logradouro"));
    Campo(tcStr, QStringLiteral("C07"), QStringLiteral("nro"), 1, 60, 0,
          AjustarNumeroLogradouro(Opcoes.AjustarTagNro, e.nro), QStringLiteral("Número"));
    Campo(tcStr, QStringLiteral("C08"), QStringLiteral("xCpl"), 1, 60, 0, e.xCpl,
          QStringLiteral("Complemento"));
    Campo(tcStr, QStringLiteral("C09"), QStringLiteral("xBairro"), 1, 60, 0, e.xBairro,
          QStringLiteral("Bairro"));
    Campo(tcStr, QStringLiteral("C10"), QStringLiteral("xMun"), 2, 60, 0, e.xMun,
          QStringLiteral("Nome do município"));
    Campo(tcInt, QStringLiteral("C11"), QStringLiteral("CEP"), 8, 8, 0, e.CEP, QStringLiteral("CEP"));
    Gerador.wGrupo(QStringLiteral("/enderEmit"));
}

// The group is opened and closed in both modes without looking at the buyer's data, unlike
// entrega, so a sale with no identified buyer still has a dest element.
void TCFeW::GerarDest() {
    Gerador.wGrupo(QStringLiteral("dest"), QStringLiteral("D01"));
    Gerador.wCampoCNPJCPF(QStringLiteral("D02"), QStringLiteral("D03"), CFe.Dest.CNPJCPF, false);
    Campo(tcStr, QStringLiteral("D04"), QStringLiteral("xNome"), 2, 60, 0, CFe.Dest.xNome,
          QStringLiteral("Razão social ou nome do destinatário"));
    Gerador.wGrupo(QStringLiteral("/dest"));
}

void TCFeW::GerarEntrega() {
    const TEntrega& e = CFe.Entrega;
    // The group is skipped only when all six texts are blank. A single one filled in, such as UF
    // "SP", opens it, and the remaining fields then go through the field writer's checks.
    if (e.xLgr.trimmed().isEmpty() && e.nro.trimmed().isEmpty() && e.xCpl.trimmed().isEmpty() &&
        e.xBairro.trimmed().isEmpty() && e.xMun.trimmed().isEmpty() && e.UF.trimmed().isEmpty())
        return;
    Gerador.wGrupo(QStringLiteral("entrega"), QStringLiteral("G01"));
    Campo(tcStr, QStringLiteral("G02"), QStringLiteral("xLgr"), 2, 60, 1, e.xLgr,
          QStringLiteral("Logradouro"));
    Campo(tcStr, QStringLiteral("G03"), QStringLiteral("nro"), 1, 60, 1,
          AjustarNumeroLogradouro(Opcoes.AjustarTagNro, e.nro), QStringLiteral("Número"));
    Campo(tcStr, QStringLiteral("G04"), QStringLiteral("xCpl"), 1, 60, 0, e.xCpl,
          QStringLiteral("Complemento"));
    Campo(tcStr, QStringLiteral("G05"), QStringLiteral("xBairro"), 1, 60, 1, e.xBairro,
          QStringLiteral("Bairro"));
    Campo(tcStr, QStringLiteral("G06"), QStringLiteral("xMun"), 2, 60, 1, e.xMun,
          QStringLiteral("Nome do município"));
    Campo(tcStr, QStringLiteral("G07"), QStringLiteral("UF"), 2, 2, 1, e.UF, QStringLiteral("Sigla da UF"));
    if (!ValidarUF(e.UF))
        Alerta(QStringLiteral("G07"), QStringLiteral("UF"), QStringLiteral("Sigla da UF"),
               QStringLiteral("Conteúdo inválido"));
    Gerador.wGrupo(QStringLiteral("/entrega"));
}

// The ICMS and ISSQN totals and vCFe belong to the complete document. The subtotal discount or
// surcharge and vCFeLei12741 are written in both modes.
void TCFeW::GerarTotal() {
    const TTotal& t = CFe.Total;
    Gerador.wGrupo(QStringLiteral("total"), QStringLiteral("W01"));
    const TICMSTot& icms = t.ICMSTot;
    // One amount above zero is enough to write all eight: with vProd at 10.00 and the rest at
    // zero, the zero amounts are passed on as well. If none is positive the whole group is left
    // out.
    if (Completo() && (icms.vICMS > 0 || icms.vProd > 0 || icms.vDesc > 0 || icms.vPIS > 0 ||
                       icms.vCOFINS > 0 || icms.vPISST > 0 || icms.vCOFINSST > 0 || icms.vOutro > 0)) {
        Gerador.wGrupo(QStringLiteral("ICMSTot"), QStringLiteral("W02"));
        Valor(tcDe2, QStringLiteral("W03"), QStringLiteral("vICMS"), 1, 15, 1, icms.vICMS,
              QStringLiteral("Valor total do ICMS"));
        Valor(tcDe2, QStringLiteral("W04"), QStringLiteral("vProd"), 1, 15, 1, icms.vProd,
              QStringLiteral("Valor total dos produtos e serviços"));
        Valor(tcDe2, QStringLiteral("W05"), QStringLiteral("vDesc"), 1, 15, 1, icms.vDesc,
              QStringLiteral("Valor total dos descontos"));
        Valor(tcDe2, QStringLiteral("W06"), QStringLiteral("vPIS"), 1, 15, 1, icms.vPIS,
              QStringLiteral("Valor total do PIS"));
        Valor(tcDe2, QStringLiteral("W07"), QStringLiteral("vCOFINS"), 1, 15, 1, icms.vCOFINS,
              QStringLiteral("Valor total da COFINS"));
        Valor(tcDe2, QStringLiteral("W08"), QStringLiteral("vPISST"), 1, 15, 1, icms.vPISST,
              QStringLiteral("Valor total do PIS ST"));
        Valor(tcDe2, QStringLiteral("W09"), QStringLiteral("vCOFINSST"), 1, 15, 1, icms.vCOFINSST,
              QStringLiteral("Valor total da COFINS ST"));
        Valor(tcDe2, QStringLiteral("W10"), QStringLiteral("vOutro"), 1, 15, 1, icms.vOutro,
              QStringLiteral("Valor total de outras despesas acessórias"));
        Gerador.wGrupo(QStringLiteral("/ICMSTot"));
    }
    if (Completo())
        Valor(tcDe2, QStringLiteral("W11"), QStringLiteral("vCFe"), 1, 15, 1, t.vCFe,
              QStringLiteral("Valor total do CF-e"));
    const TISSQNtot& iss = t.ISSQNtot;
    // Same rule as ICMSTot, with the service totals: a sale without services has no positive
    // amount here and gets no ISSQNtot.
    if (Completo() && (iss.vBC > 0 || iss.vISS > 0 || iss.vPIS > 0 || iss.vCOFINS > 0 || iss.vPISST > 0 ||
                       iss.vCOFINSST > 0)) {
        Gerador.wGrupo(QStringLiteral("ISSQNtot"), QStringLiteral("W12"));
        Valor(tcDe2, QStringLiteral("W13"), QStringLiteral("vBC"), 1, 15, 1, iss.vBC,
              QStringLiteral("Base de cálculo do ISSQN"));
        Valor(tcDe2, QStringLiteral("W14"), QStringLiteral("vISS"), 1, 15, 1, iss.vISS,
              QStringLiteral("Valor total do ISSQN"));
        Valor(tcDe2, QStringLiteral("W15"), QStringLiteral("vPIS"), 1, 15, 1, iss.vPIS,
              QStringLiteral("Valor total do PIS sobre serviços"));
        Valor(tcDe2, QStringLiteral("W16"), QStringLiteral("vCOFINS"), 1, 15, 1, iss.vCOFINS,
              QStringLiteral("Valor total da COFINS sobre serviços"));
        Valor(tcDe2, QStringLiteral("W17"), QStringLiteral("vPISST"), 1, 15, 1, iss.vPISST,
              QStringLiteral("Valor total do PIS ST sobre serviços"));
        Valor(tcDe2, QStringLiteral("W18"), QStringLiteral("vCOFINSST"), 1, 15, 1, iss.vCOFINSST,
              QStringLiteral("Valor total da COFINS ST sobre serviços"));
        Gerador.wGrupo(QStringLiteral("/ISSQNtot"));
    }
    const TDescAcrEntr& da = t.DescAcrEntr;
    // Stands outside the mode test, so a discount or surcharge on the subtotal also reaches the
    // device with the sale data.
    if (da.vDescSubtot > 0 || da.vAcresSubtot > 0) {
        Gerador.wGrupo(QStringLiteral("DescAcrEntr"), QStringLiteral("W19"));
        Valor(tcDe2, QStringLiteral("W20"), QStringLiteral("vDescSubtot"), 1, 15, 0, da.vDescSubtot,
              QStringLiteral("Valor de desconto sobre subtotal"));
        Valor(tcDe2, QStringLiteral("W21"), QStringLiteral("vAcresSubtot"), 1, 15, 0, da.vAcresSubtot,
              QStringLiteral("Valor de acréscimo sobre subtotal"));
        Gerador.wGrupo(QStringLiteral("/DescAcrEntr"));
    }
    Valor(tcDe2, QStringLiteral("W22"), QStringLiteral("vCFeLei12741"), 1, 15, 1, t.vCFeLei12741,
          QStringLiteral("Valor aproximado dos tributos do CF-e"));
    Gerador.wGrupo(QStringLiteral("/total"));
}

void TCFeW::GerarPgto() {
    const TMPCollection& pagto = CFe.Pagto;
    Gerador.wGrupo(QStringLiteral("pgto"), QStringLiteral("WA01"));
    // Exceeding ten payments only records an alert. The loop below is not cut short, so an
    // eleventh payment is written too.
    if (pagto.Count() > 10)
        Alerta(QStringLiteral("WA02"), QStringLiteral("MP"),
               QStringLiteral("Grupo de informações sobre Pagamento do CFe"), MensagemMaximoOcorrencias(10));
    for (int i = 0; i < pagto.Count(); ++i) {
        const TMPCollectionItem& mp = pagto[i];
        Gerador.wGrupo(QStringLiteral("MP"), QStringLiteral("WA02"));
        Campo(tcStr, QStringLiteral("WA03"), QStringLiteral("cMP"), 2, 2, 0, CodigoMPToStr(mp.cMP),
              QStringLiteral("Código do meio de pagamento"));
        Valor(tcDe2, QStringLiteral("WA04"), QStringLiteral("vMP"), 1, 15, 1, mp.vMP,
              QStringLiteral("Valor do meio de pagamento"));
        Campo(tcInt, QStringLiteral("WA05"), QStringLiteral("cAdmC"), 3, 3, 0, mp.cAdmC,
              QStringLiteral("Credenciadora de cartão de débito ou crédito"));
        // The authorisation number enters the layout at 0.09: with versaoDadosEnt 0.08 a filled
        // cAut is not written and no alert is raised for it.
        if (CFe.infCFe.versaoDadosEnt >= 0.09)
            Campo(tcStr, QStringLiteral("WA06"), QStringLiteral("cAut"), 1, 20, 0, mp.cAut,
                  QStringLiteral("Número de autorização da transação"));
        Gerador.wGrupo(QStringLiteral("/MP"));
    }
    // The change belongs to the payment list as a whole, not to one payment, so it is written once
    // after the loop, and only in the complete CF-e.
    if (Completo())
        Valor(tcDe2, QStringLiteral("WA07"), QStringLiteral("vTroco"), 1, 15, 1, pagto.vTroco,
              QStringLiteral("Valor do troco"));
    Gerador.wGrupo(QStringLiteral("/pgto"));
}

void TCFeW::GerarInfAdic() {
    const TInfAdic& inf = CFe.InfAdic;
    // With neither a complementary text nor notes there is nothing to hold, so the group is not
    // opened.
    if (inf.infCpl.trimmed().isEmpty() && inf.obsFisco.Count() == 0) return;
    Gerador.wGrupo(QStringLiteral("infAdic"), QStringLiteral("Z01"));
    {
        // Runs of blanks in infCpl must survive, as they may lay out the text. The inner block
        // ends the guard right after this field, so the notes below are written with the option
        // back at its former value.
        const TRetirarEspacosDesligado espacos(Gerador);
        Campo(tcStr, QStringLiteral("Z02"), QStringLiteral("infCpl"), 1, 5000, 0, inf.infCpl,
              QStringLiteral("Informações complementares de interesse do contribuinte"));
    }
    if (CFe.infCFe.versaoDadosEnt <= 0.07 && Completo())
        GerarObsFisco(inf.obsFisco, QStringLiteral("Z03"), QStringLiteral("Z04"), QStringLiteral("Z05"));
    Gerador.wGrupo(QStringLiteral("/infAdic"));
}

// Serves both places where notes may stand; the caller passes the field ids of its position, Z03
// to Z05 inside infAdic or ZA01 to ZA03 under infCFe, so that alerts name the right one.
void TCFeW::GerarObsFisco(const TobsFiscoCollection& lista, const QString& idLista, const QString& idCampo,
                          const QString& idTexto) {
    if (lista.Count() > 10)
        Alerta(idLista, QStringLiteral("obsFisco"), QStringLiteral("Observações de interesse do Fisco"),
               MensagemMaximoOcorrencias(10));
    for (int i = 0; i < lista.Count(); ++i) {
        const QString xCampo = lista[i].xCampo.trimmed();
        // xCampo is an attribute and never passes through Campo, so its size and presence are
        // checked by hand. The trimmed text is measured before escaping: "A&B" counts as three
        // characters although it is written as "A&amp;B".
        if (xCampo.size() > 20)
            Alerta(idCampo, QStringLiteral("xCampo"), QStringLiteral("Identificação do Campo"),
                   QStringLiteral("Tamanho maior que o máximo permitido"));
        else if (xCampo.isEmpty())
            Alerta(idCampo, QStringLiteral("xCampo"), QStringLiteral("Identificação do Campo"),
                   QStringLiteral("Nenhum valor informado"));
        Gerador.wGrupo(QStringLiteral("obsFisco xCampo=\"%1\"").arg(EscaparXml(xCampo)), idLista);
        Campo(tcStr, idTexto, QStringLiteral("xTexto"), 1, 60, 1, lista[i].xTexto,
              QStringLiteral("Conteúdo do campo"));
        Gerador.wGrupo(QStringLiteral("/obsFisco"));
    }
}

// Runs in both modes and passes the GerarTagAssinatura option along with the signature. Taking
// only the digits of the ID before adding the prefix gives the same reference whether or not the
// model's ID already starts with "CFe", so the prefix is not doubled.
void TCFeW::GerarSignature() {
    // The reference points at the Id of infCFe, which the device writes as "CFe" + key.
    EscreverAssinatura(Gerador, CFe.signature, Opcoes.GerarTagAssinatura,
                       QStringLiteral("#CFe") + SomenteDigitos(CFe.infCFe.ID));
}

} // namespace qelt::fiscal::cfe
