// Tables A to D, F and G of the local rules and the order in which all tables run.
#include "fiscal/nfe/RegrasNegocios.h"

#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"

namespace qelt::fiscal::nfe {

namespace {

// Whitespace counts as nothing, so a field holding "   " is treated the same as an empty one by
// the rules that go through here.
bool Vazio(const QString& s) {
    return s.trimmed().isEmpty();
}

// The code is turned into text so that its leading digits can be cut off whatever its length:
// 3550308 gives "35" and then 35. A code of 0 gives 0, which matches no real UF code, so an absent
// municipality fails a comparison instead of passing it.
int DoisPrimeiros(qint64 codigo) {
    bool ok = false;
    const int n = QString::number(codigo).left(2).toInt(&ok);
    return ok ? n : 0;
}

// The result is signed and keeps fractions: it is positive when `ate` is later than `de`, and 36
// hours give 1.5. A limit written as `> 30` therefore fires as soon as 30 full days are exceeded,
// not at the next calendar day. Qt's msecsTo returns 0 if either side is invalid, so an invalid
// date never looks old.
double Dias(const QDateTime& de, const QDateTime& ate) {
    return de.msecsTo(ate) / 86400000.0;
}

// Two forms of "not filled in" are accepted: an invalid QDateTime, and a valid one on or before
// 1899-12-30, the day zero of Delphi-style dates. Rules on optional dates need this guard, since
// such a date would otherwise pass for one more than a century old.
bool DataZeroRegras(const QDateTime& d) {
    return !d.isValid() || d.date() <= QDate(1899, 12, 30);
}

// Positions 1 to 43 of the key against the note's own fields.
bool ChaveConfereCampos(const TNFe& n) {
    const QString chave = SomenteDigitos(n.infNFe.ID);
    // The widths have to add up to 43: 2 (UF) + 4 (year and month) + 14 (CNPJ or CPF) + 2 (model)
    // + 3 (series) + 9 (number) + 1 (emission type) + 8 (cNF). An 11-digit CPF gets three zeros on
    // its left. rightJustified pads but does not cut, so a value wider than its slot, such as a
    // series of 1000, shifts the rest and the comparison fails.
    const QString esperado = QString::number(n.Ide.cUF).rightJustified(2, u'0') +
                             n.Ide.dEmi.toString(QStringLiteral("yyMM")) +
                             SomenteDigitos(n.Emit.CNPJCPF).rightJustified(14, u'0') +
                             QString::number(n.Ide.modelo).rightJustified(2, u'0') +
                             QString::number(n.Ide.serie).rightJustified(3, u'0') +
                             QString::number(n.Ide.nNF).rightJustified(9, u'0') + TpEmisToStr(n.Ide.tpEmis) +
                             QString::number(n.Ide.cNF).rightJustified(8, u'0');
    // The 44th position, the check digit, is left out here because the concatenated fields do not
    // contain it; rule 253 looks at the key as a whole.
    return chave.left(43) == esperado;
}

// These three templates serve both Retirada and Entrega, which share the field names UF, cMun and
// xMun. A place abroad must carry the municipality code 9999999.
template <typename L> int LocalEX(const L& l) {
    return Dispara(l.UF == QLatin1String("EX") && l.cMun != 9999999);
}
template <typename L> int LocalDigito(const L& l) {
    // The place is optional, so an empty xMun is read as "group not informed" and the check is
    // skipped. EX is skipped too, because its fixed code is the business of LocalEX.
    return Dispara(l.UF != QLatin1String("EX") && !l.xMun.isEmpty() && !ValidarCodigoMunicipio(l.cMun));
}
template <typename L> int LocalUF(const L& l) {
    // With either side missing there is nothing to compare, so an absent group stays silent.
    if (l.UF.isEmpty() || l.cMun <= 0) return 0;
    // EX has to be mapped by hand to 99, the first two digits of 9999999, so that the code LocalEX
    // demands also passes this check. For a place in Brazil, 3550308 gives 35 and is compared with
    // the code of the UF.
    const int esperado = l.UF == QLatin1String("EX") ? 99 : UFToCodigoUF(l.UF);
    return Dispara(DoisPrimeiros(l.cMun) != esperado);
}

// This table runs for every note, whatever its model. The vector is built on the first call and
// reused, so its lambdas must capture nothing and take all they need from `e`. Row order is the
// order of the messages. In rule 701 the 1e-9 keeps a version of 3.10 that is stored a hair below
// its decimal value from being refused.
const std::vector<TRegraNota>& TabelaA() {
    static const std::vector<TRegraNota> t = {
        {701, [](const TEstadoRegras& e) { return Dispara(e.NFe.infNFe.Versao < 3.10 - 1e-9); },
         "701-Rejeição: Versão inválida"},
        {502, [](const TEstadoRegras& e) { return Dispara(!ChaveConfereCampos(e.NFe)); },
         "502-Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos campos "
         "correspondentes"},
        {897,
         [](const TEstadoRegras& e) {
             return Dispara(!ValidarCodigoNumerico(e.NFe.Ide.cNF, e.NFe.Ide.nNF, 8));
         },
         "897-Rejeição: Código numérico em formato inválido "},
        {226,
         [](const TEstadoRegras& e) {
             // Both sides are compared as text, so UFCodigo has to be the two-digit numeric code
             // of the authorizing state, not its letters.
             return Dispara(QString::number(e.NFe.Emit.EnderEmit.cMun).left(2) !=
                            QString::number(e.Ctx.UFCodigo));
         },
         "226-Rejeição: Código da UF do Emitente diverge da UF autorizadora"},
        {703, [](const TEstadoRegras& e) { return Dispara(e.NFe.Ide.dEmi > e.R); },
         "703-Rejeição: Data-Hora de Emissão posterior ao horário de recebimento"},
        {228, [](const TEstadoRegras& e) { return Dispara(Dias(e.NFe.Ide.dEmi, e.R) > 30); },
         "228-Rejeição: Data de Emissão muito atrasada"},
        {253, [](const TEstadoRegras& e) { return Dispara(!ValidarChave(e.NFe.infNFe.ID)); },
         "253-Rejeição: Digito Verificador da chave de acesso composta inválida"},
        {270, [](const TEstadoRegras& e) { return Dispara(!ValidarCodigoMunicipio(e.NFe.Ide.cMunFG)); },
         "270-Rejeição: Código Município do Fato Gerador: dígito inválido"},
        {271,
         [](const TEstadoRegras& e) {
             return Dispara(DoisPrimeiros(e.NFe.Ide.cMunFG) != UFToCodigoUF(e.NFe.Emit.EnderEmit.UF));
         },
         "271-Rejeição: Código Município do Fato Gerador: difere da UF do emitente"},
        {570,
         [](const TEstadoRegras& e) {
             // Rules 570, 571 and 713 set the note's tpEmis against the FormaEmissao of the
             // context, each from another side. This one catches a SCAN or SVC note while the
             // context is in normal emission.
             const auto t = e.NFe.Ide.tpEmis;
             return Dispara((t == teSCAN || t == teSVCAN || t == teSVCRS) && e.Ctx.FormaEmissao == teNormal);
         },
         "570-Rejeição: Tipo de Emissão 3, 6 ou 7 só é válido nas contingências SCAN/SVC"},
        {571,
         [](const TEstadoRegras& e) {
             // The reverse of the previous rule for SCAN: once the context works in SCAN, every
             // note must have been issued for it.
             return Dispara(e.NFe.Ide.tpEmis != teSCAN && e.Ctx.FormaEmissao == teSCAN);
         },
         "571-Rejeição: Tipo de Emissão informado diferente de 3 para contingência SCAN"},
        {713,
         [](const TEstadoRegras& e) {
             const auto f = e.Ctx.FormaEmissao, t = e.NFe.Ide.tpEmis;
             // The two SVC services are treated as one group: a note marked teSVCRS passes while
             // the context is set to teSVCAN, and the other way round. Only a type outside the
             // pair fires.
             return Dispara((f == teSVCAN || f == teSVCRS) && t != teSVCAN && t != teSVCRS);
         },
         "713-Rejeição: Tipo de Emissão diferente de 6 ou 7 para contingência da SVC acessada"},
        {252, [](const TEstadoRegras& e) { return Dispara(e.Ctx.Ambiente != e.NFe.Ide.tpAmb); },
         "252-Rejeição: Ambiente informado diverge do Ambiente de recebimento (Tipo do ambiente da NF-e "
         "difere do "
         "ambiente do Web Service)"},
        {370,
         [](const TEstadoRegras& e) {
             const auto p = e.NFe.Ide.procEmi;
             // Both kinds of Avulsa, from the tax office and from the taxpayer, are tied to normal
             // emission; any contingency type fires.
             return Dispara((p == peAvulsaFisco || p == peAvulsaContribuinte) &&
                            e.NFe.Ide.tpEmis != teNormal);
         },
         "370-Rejeição: Nota Fiscal Avulsa com tipo de emissão inválido"},
        {556,
         [](const TEstadoRegras& e) {
             // Either leftover is enough: a justification or a contingency date on a note of
             // normal emission. A note that returns from contingency to teNormal therefore needs
             // both fields cleared.
             return Dispara(e.NFe.Ide.tpEmis == teNormal &&
                            (!e.NFe.Ide.xJust.isEmpty() || !DataZeroRegras(e.NFe.Ide.dhCont)));
         },
         "556-Justificativa de entrada em contingência não deve ser informada para tipo de emissão normal"},
        {557,
         [](const TEstadoRegras& e) {
             const auto t = e.NFe.Ide.tpEmis;
             // Only these three types demand a justification here. The SCAN and SVC types are not
             // in the list, so they pass without one.
             return Dispara((t == teContingencia || t == teFSDA || t == teOffLine) &&
                            e.NFe.Ide.xJust.isEmpty());
         },
         "557-A Justificativa de entrada em contingência deve ser informada"},
        {558,
         [](const TEstadoRegras& e) {
             return Dispara(!DataZeroRegras(e.NFe.Ide.dhCont) && e.NFe.Ide.dhCont > e.R);
         },
         "558-Rejeição: Data de entrada em contingência posterior a data de recebimento"},
        {569,
         [](const TEstadoRegras& e) {
             // Without the zero-date guard, each note lacking a contingency date would fire,
             // because 1899-12-30 lies far more than 30 days before reception.
             return Dispara(!DataZeroRegras(e.NFe.Ide.dhCont) && Dias(e.NFe.Ide.dhCont, e.R) > 30);
         },
         "569-Rejeição: Data de entrada em contingência muito atrasada"},
        {207, [](const TEstadoRegras& e) { return Dispara(!ValidarCNPJouCPF(e.NFe.Emit.CNPJCPF)); },
         "207-Rejeição: CNPJ do emitente inválido"},
        {272,
         [](const TEstadoRegras& e) { return Dispara(!ValidarCodigoMunicipio(e.NFe.Emit.EnderEmit.cMun)); },
         "272-Rejeição: Código Município do Emitente: dígito inválido"},
        {273,
         [](const TEstadoRegras& e) {
             return Dispara(DoisPrimeiros(e.NFe.Emit.EnderEmit.cMun) !=
                            UFToCodigoUF(e.NFe.Emit.EnderEmit.UF));
         },
         "273-Rejeição: Código Município do Emitente: difere da UF do emitente"},
        {229, [](const TEstadoRegras& e) { return Dispara(e.NFe.Emit.IE.isEmpty()); },
         "229-Rejeição: IE do emitente não informada"},
        {209,
         [](const TEstadoRegras& e) { return Dispara(!ValidarIE(e.NFe.Emit.IE, e.NFe.Emit.EnderEmit.UF)); },
         "209-Rejeição: IE do emitente inválida "},
        {208,
         [](const TEstadoRegras& e) {
             // Only a document of 14 digits or more is taken for a CNPJ. An empty one, as for an
             // unidentified buyer, and an 11-digit CPF pass through; the CPF is checked by rule
             // 237, which runs for model 55 only.
             return Dispara(SomenteDigitos(e.NFe.Dest.CNPJCPF).trimmed().size() > 13 &&
                            !ValidarCNPJ(e.NFe.Dest.CNPJCPF));
         },
         "208-Rejeição: CNPJ do destinatário inválido"},
        {513, [](const TEstadoRegras& e) { return LocalEX(e.NFe.Retirada); },
         "513-Rejeição: Código Município do Local de Retirada deve ser 9999999 para UF retirada = \"EX\""},
        {276, [](const TEstadoRegras& e) { return LocalDigito(e.NFe.Retirada); },
         "276-Rejeição: Código Município do Local de Retirada: dígito inválido"},
        {277, [](const TEstadoRegras& e) { return LocalUF(e.NFe.Retirada); },
         "277-Rejeição: Código Município do Local de Retirada: difere da UF do Local de Retirada"},
        {515, [](const TEstadoRegras& e) { return LocalEX(e.NFe.Entrega); },
         "515-Rejeição: Código Município do Local de Entrega deve ser 9999999 para UF entrega = \"EX\""},
        {278, [](const TEstadoRegras& e) { return LocalDigito(e.NFe.Entrega); },
         "278-Rejeição: Código Município do Local de Entrega: dígito inválido"},
        {279, [](const TEstadoRegras& e) { return LocalUF(e.NFe.Entrega); },
         "279-Rejeição: Código Município do Local de Entrega: difere da UF do Local de Entrega"},
        {542,
         [](const TEstadoRegras& e) {
             const QString& d = e.NFe.Transp.Transporta.CNPJCPF;
             // The number of digits decides which of 542 and 543 applies: 14 digits go to the CNPJ
             // test here, 11 or fewer to the CPF test in the next rule. A blank document is
             // allowed by both, since the carrier is optional.
             return Dispara(!Vazio(d) && SomenteDigitos(d).trimmed().size() > 13 && !ValidarCNPJ(d));
         },
         "542-Rejeição: CNPJ do Transportador inválido"},
        {543,
         [](const TEstadoRegras& e) {
             const QString& d = e.NFe.Transp.Transporta.CNPJCPF;
             return Dispara(!Vazio(d) && SomenteDigitos(d).trimmed().size() <= 11 && !ValidarCPF(d));
         },
         "543-Rejeição: CPF do Transportador inválido"},
        {559,
         [](const TEstadoRegras& e) {
             // The IE of a carrier is validated by state rules, so an IE makes the UF mandatory. A
             // carrier with neither is accepted.
             return Dispara(!Vazio(e.NFe.Transp.Transporta.IE) && Vazio(e.NFe.Transp.Transporta.UF));
         },
         "559-Rejeição: UF do Transportador não informada"},
        {544,
         [](const TEstadoRegras& e) {
             const TTransporta& t = e.NFe.Transp.Transporta;
             return Dispara(!Vazio(t.IE) && !ValidarIE(t.IE, t.UF));
         },
         "544-Rejeição: IE do Transportador inválida"},
    };
    return t;
}

// Rows here are applied to model 65 only, and mostly list what a consumer note may not carry. They
// need not test the model themselves, but must not be moved to a table that also runs for model
// 55.
const std::vector<TRegraNota>& TabelaB() {
    static const std::vector<TRegraNota> t = {
        {704,
         [](const TEstadoRegras& e) {
             const auto m = e.NFe.Ide.tpEmis;
             // R lies 300 seconds after Agora, so taking off 600 leaves a limit of five minutes
             // before Agora. With Agora at 12:00:00, R is 12:05:00 and the limit 11:55:00: a note
             // issued at 11:54:59 fires, one at 11:55:00 does not. Offline notes are left out
             // because they are sent later by nature.
             return Dispara(e.NFe.Ide.dEmi < e.R.addSecs(-600) &&
                            (m == teNormal || m == teSCAN || m == teSVCAN || m == teSVCRS));
         },
         "704-Rejeição: NFC-e com Data-Hora de emissão atrasada"},
        {705, [](const TEstadoRegras& e) { return Dispara(!DataZeroRegras(e.NFe.Ide.dSaiEnt)); },
         "705-Rejeição: NFC-e com data de entrada/saída"},
        {706, [](const TEstadoRegras& e) { return Dispara(e.NFe.Ide.tpNF == tnEntrada); },
         "706-Rejeição: NFC-e para operação de entrada"},
        {707, [](const TEstadoRegras& e) { return Dispara(e.NFe.Ide.idDest != doInterna); },
         "707-NFC-e para operação interestadual ou com o exterior"},
        {709,
         [](const TEstadoRegras& e) {
             // Only two print formats belong to a consumer note. Rule 710 in TabelaC refuses the
             // same two for model 55, so a new format for model 65 has to be added in both places.
             return Dispara(e.NFe.Ide.tpImp != tiNFCe && e.NFe.Ide.tpImp != tiMsgEletronica);
         },
         "709-Rejeição: NFC-e com formato de DANFE inválido"},
        {782, [](const TEstadoRegras& e) { return Dispara(e.NFe.Ide.tpEmis == teSCAN); },
         "782-Rejeição: NFC-e não é autorizada pelo SCAN"},
        {783,
         [](const TEstadoRegras& e) {
             return Dispara(e.NFe.Ide.tpEmis == teSVCAN || e.NFe.Ide.tpEmis == teSVCRS);
         },
         "783-Rejeição: NFC-e não é autorizada pela SVC"},
        {715, [](const TEstadoRegras& e) { return Dispara(e.NFe.Ide.finNFe != fnNormal); },
         "715-Rejeição: Rejeição: NFC-e com finalidade inválida"},
        {716, [](const TEstadoRegras& e) { return Dispara(e.NFe.Ide.indFinal == cfNao); },
         "716-Rejeição: NFC-e em operação não destinada a consumidor final"},
        {717,
         [](const TEstadoRegras& e) {
             return Dispara(e.NFe.Ide.indPres != pcPresencial && e.NFe.Ide.indPres != pcEntregaDomicilio);
         },
         "717-Rejeição: NFC-e em operação não presencial"},
        // no state refuses home delivery today: the list holds only "XX"
        {785,
         [](const TEstadoRegras& e) {
             return Dispara(e.NFe.Ide.indPres == pcEntregaDomicilio &&
                            e.NFe.Emit.EnderEmit.UF == QLatin1String("XX"));
         },
         "785-Rejeição: NFC-e com entrega a domicílio não permitida pela UF"},
        {708, [](const TEstadoRegras& e) { return Dispara(e.NFe.Ide.NFref.Count() > 0); },
         "708-Rejeição: NFC-e não pode referenciar documento fiscal"},
        {718, [](const TEstadoRegras& e) { return Dispara(!Vazio(e.NFe.Emit.IEST)); },
         "718-Rejeição: NFC-e não deve informar IE de Substituto Tributário"},
        {787,
         [](const TEstadoRegras& e) {
             // One address is enough: the delivery place or the buyer's own. The rule fires only
             // if the street is blank in both.
             return Dispara(e.NFe.Ide.indPres == pcEntregaDomicilio && Vazio(e.NFe.Entrega.xLgr) &&
                            Vazio(e.NFe.Dest.EnderDest.xLgr));
         },
         "787-Rejeição: NFC-e de entrega a domicílio sem a identificação do destinatário"},
        {789, [](const TEstadoRegras& e) { return Dispara(e.NFe.Dest.indIEDest != inNaoContribuinte); },
         "789-Rejeição: NFC-e para destinatário contribuinte de ICMS"},
        {729, [](const TEstadoRegras& e) { return Dispara(!Vazio(e.NFe.Dest.IE)); },
         "729-Rejeição: NFC-e com informação da IE do destinatário"},
        {730, [](const TEstadoRegras& e) { return Dispara(!Vazio(e.NFe.Dest.ISUF)); },
         "730-Rejeição: NFC-e com Inscrição Suframa"},
        {753,
         [](const TEstadoRegras& e) {
             // Home delivery is the one case in which a consumer note may carry freight. The same
             // value of indPres switches the next two rules.
             return Dispara(e.NFe.Transp.modFrete != mfSemFrete && e.NFe.Ide.indPres != pcEntregaDomicilio);
         },
         "753-Rejeição: NFC-e com Frete"},
        {754,
         [](const TEstadoRegras& e) {
             const TTransporta& t = e.NFe.Transp.Transporta;
             // Rules 754 and 786 are two halves: without home delivery any single carrier field
             // fires here, while with home delivery the next rule demands at least the document
             // and the name. As indPres decides, a note cannot trigger both.
             return Dispara(e.NFe.Ide.indPres != pcEntregaDomicilio &&
                            (!Vazio(t.CNPJCPF) || !Vazio(t.xNome) || !Vazio(t.IE) || !Vazio(t.xEnder) ||
                             !Vazio(t.xMun) || !Vazio(t.UF)));
         },
         "754-Rejeição: NFC-e com dados do Transportador"},
        {786,
         [](const TEstadoRegras& e) {
             const TTransporta& t = e.NFe.Transp.Transporta;
             return Dispara(e.NFe.Ide.indPres == pcEntregaDomicilio && (Vazio(t.CNPJCPF) || Vazio(t.xNome)));
         },
         "786-Rejeição: NFC-e de entrega a domicílio sem dados do Transportador"},
        {755,
         [](const TEstadoRegras& e) {
             const TretTransp& r = e.NFe.Transp.retTransp;
             // The group counts as present as soon as one of its fields is filled. Amounts left at
             // 0 are read as not informed.
             return Dispara(r.vServ > 0 || r.vBCRet > 0 || r.pICMSRet > 0 || r.vICMSRet > 0 ||
                            !Vazio(r.CFOP) || r.cMunFG > 0);
         },
         "755-Rejeição: NFC-e com dados de Retenção do ICMS no Transporte"},
        {756,
         [](const TEstadoRegras& e) {
             const TveicTransp& v = e.NFe.Transp.veicTransp;
             return Dispara(!Vazio(v.placa) || !Vazio(v.UF) || !Vazio(v.RNTC));
         },
         "756-Rejeição: NFC-e com dados do veículo de Transporte"},
        {757, [](const TEstadoRegras& e) { return Dispara(e.NFe.Transp.Reboque.Count() > 0); },
         "757-Rejeição: NFC-e com dados de Reboque do veículo de Transporte"},
        {758, [](const TEstadoRegras& e) { return Dispara(!Vazio(e.NFe.Transp.vagao)); },
         "758-Rejeição: NFC-e com dados do Vagão de Transporte"},
        {759, [](const TEstadoRegras& e) { return Dispara(!Vazio(e.NFe.Transp.balsa)); },
         "759-Rejeição: NFC-e com dados da Balsa de Transporte"},
        {760,
         [](const TEstadoRegras& e) {
             const TCobr& c = e.NFe.Cobr;
             // A zero amount means "not informed", so an all-zero invoice without a number and
             // without Dup passes.
             return Dispara(!Vazio(c.Fat.nFat) || c.Fat.vOrig > 0 || c.Fat.vDesc > 0 || c.Fat.vLiq > 0 ||
                            c.Dup.Count() > 0);
         },
         "760-Rejeição: NFC-e com dados de cobrança (Fatura, Duplicata)"},
        {769, [](const TEstadoRegras& e) { return Dispara(e.NFe.pag.Count() == 0); },
         "769-Rejeição: NFC-e deve possuir o grupo de Formas de Pagamento"},
        {762,
         [](const TEstadoRegras& e) {
             const TCompra& c = e.NFe.compra;
             // The three trimmed texts are joined, so the result is empty only if all three are
             // blank; one filled field is enough to fire.
             return Dispara(!(c.xNEmp.trimmed() + c.xPed.trimmed() + c.xCont.trimmed()).isEmpty());
         },
         "762-Rejeição: NFC-e com dados de compras (Empenho, Pedido, Contrato)"},
        {763,
         [](const TEstadoRegras& e) {
             const Tcana& c = e.NFe.cana;
             return Dispara(!Vazio(c.safra) || !Vazio(c.ref) || c.fordia.Count() > 0 || c.deduc.Count() > 0);
         },
         "763-Rejeição: NFC-e com dados de aquisição de Cana"},
    };
    return t;
}

// The one referenced document of a complementary note, for rules 269 and 678.
const TNFrefCollectionItem* RefUnica(const TNFe& n) {
    // Zero references and more than one are already reported by 254 and 255. Returning null for
    // them keeps 269 and 678 from adding messages about the same cause, and guarantees that index
    // 0 exists below.
    if (n.Ide.finNFe != fnComplementar || n.Ide.NFref.Count() != 1) return nullptr;
    // The pointer refers to the element inside the note's collection, so it must not outlive the
    // note or a change to that collection.
    return &n.Ide.NFref[0];
}

// These rows are applied to model 55 only. Rule 504 needs no zero-date guard: an exit date of 1899
// gives a negative number of days and an invalid one gives 0, neither of which exceeds 30. The
// rules that look backwards do need it.
const std::vector<TRegraNota>& TabelaC() {
    static const std::vector<TRegraNota> t = {
        {504, [](const TEstadoRegras& e) { return Dispara(Dias(e.R, e.NFe.Ide.dSaiEnt) > 30); },
         "504-Rejeição: Data de Entrada/Saída posterior ao permitido"},
        {505,
         [](const TEstadoRegras& e) {
             // The guard matters here because the distance is measured from the exit date to
             // reception, and a date not filled in would look decades late.
             return Dispara(!DataZeroRegras(e.NFe.Ide.dSaiEnt) && Dias(e.NFe.Ide.dSaiEnt, e.R) > 30);
         },
         "505-Rejeição: Data de Entrada/Saída anterior ao permitido"},
        {506,
         [](const TEstadoRegras& e) {
             // Times are compared too, not just days: an exit at 09:00 on a note issued at 10:00
             // the same day fires.
             return Dispara(!DataZeroRegras(e.NFe.Ide.dSaiEnt) && e.NFe.Ide.dSaiEnt < e.NFe.Ide.dEmi);
         },
         "506-Rejeição: Data de Saída menor que a Data de Emissão"},
        {710,
         [](const TEstadoRegras& e) {
             return Dispara(e.NFe.Ide.tpImp == tiNFCe || e.NFe.Ide.tpImp == tiMsgEletronica);
         },
         "710-Rejeição: NF-e com formato de DANFE inválido"},
        {711, [](const TEstadoRegras& e) { return Dispara(e.NFe.Ide.tpEmis == teOffLine); },
         "711-Rejeição: NF-e com contingência off-line"},
        {254,
         [](const TEstadoRegras& e) {
             return Dispara(e.NFe.Ide.finNFe == fnComplementar && e.NFe.Ide.NFref.Count() == 0);
         },
         "254-Rejeição: NF-e complementar não possui NF referenciada"},
        {255,
         [](const TEstadoRegras& e) {
             // Together with 254 this demands exactly one reference for a complementary note. A
             // return note, under 321, needs at least one and may have several.
             return Dispara(e.NFe.Ide.finNFe == fnComplementar && e.NFe.Ide.NFref.Count() > 1);
         },
         "255-Rejeição: NF-e complementar possui mais de uma NF referenciada"},
        {269,
         [](const TEstadoRegras& e) {
             const TNFrefCollectionItem* r = RefUnica(e.NFe);
             if (!r) return 0;
             const QString& emitente = e.NFe.Emit.CNPJCPF;
             // The referenced document is described either in RefNF or in RefNFP; an empty
             // document number means that branch is not in use. A reference that fills neither is
             // accepted. The texts are compared as they stand, so both sides must be written in
             // the same format.
             return Dispara((!r->RefNF.CNPJ.isEmpty() && r->RefNF.CNPJ != emitente) ||
                            (!r->RefNFP.CNPJCPF.isEmpty() && r->RefNFP.CNPJCPF != emitente));
         },
         "269-Rejeição: CNPJ Emitente da NF Complementar difere do CNPJ da NF Referenciada"},
        {678,
         [](const TEstadoRegras& e) {
             const TNFrefCollectionItem* r = RefUnica(e.NFe);
             if (!r) return 0;
             const int uf = UFToCodigoUF(e.NFe.Emit.EnderEmit.UF);
             // Here the number nNF shows which branch is in use. Without that test the unused
             // branch, with its cUF at 0, would differ from the issuer's state and fire on each
             // note.
             return Dispara((r->RefNF.nNF > 0 && r->RefNF.cUF != uf) ||
                            (r->RefNFP.nNF > 0 && r->RefNFP.cUF != uf));
         },
         "678-Rejeição: NF referenciada com UF diferente da NF-e complementar"},
        {321,
         [](const TEstadoRegras& e) {
             return Dispara(e.NFe.Ide.finNFe == fnDevolucao && e.NFe.Ide.NFref.Count() == 0);
         },
         "321-Rejeição: NF-e devolução não possui NF referenciada"},
        {794, [](const TEstadoRegras& e) { return Dispara(e.NFe.Ide.indPres == pcEntregaDomicilio); },
         "794-Rejeição: NF-e com indicativo de NFC-e com entrega a domicílio"},
        {237,
         [](const TEstadoRegras& e) {
             const QString d = SomenteDigitos(e.NFe.Dest.CNPJCPF).trimmed();
             // An empty document is let through, because a foreign buyer may be identified by
             // other means; rule 721 demands the document for interstate operations.
             return Dispara(!d.isEmpty() && d.size() <= 11 && !ValidarCPF(e.NFe.Dest.CNPJCPF));
         },
         "237-Rejeição: CPF do destinatário inválido"},
        {721,
         [](const TEstadoRegras& e) {
             return Dispara(e.NFe.Ide.idDest == doInterestadual && Vazio(e.NFe.Dest.CNPJCPF));
         },
         "721-Rejeição: Operação interestadual deve informar CNPJ ou CPF"},
        {723,
         [](const TEstadoRegras& e) {
             // A foreigner buying inside the state is accepted only as a final consumer, so the
             // rule needs all three conditions at once.
             return Dispara(e.NFe.Ide.idDest == doInterna && !Vazio(e.NFe.Dest.idEstrangeiro) &&
                            e.NFe.Ide.indFinal != cfConsumidorFinal);
         },
         "723-Rejeição: Operação interna com idEstrangeiro informado deve ser para consumidor final"},
        {724, [](const TEstadoRegras& e) { return Dispara(Vazio(e.NFe.Dest.xNome)); },
         "724-Rejeição: NF-e sem o nome do destinatário"},
        {726, [](const TEstadoRegras& e) { return Dispara(Vazio(e.NFe.Dest.EnderDest.xLgr)); },
         "726-Rejeição: NF-e sem a informação de endereço do destinatário"},
        {509,
         [](const TEstadoRegras& e) {
             return Dispara(e.NFe.Dest.EnderDest.UF == QLatin1String("EX") &&
                            e.NFe.Dest.EnderDest.cMun != 9999999);
         },
         "509-Rejeição: Informado código de município diferente de \"9999999\" para operação com o exterior"},
        {727,
         [](const TEstadoRegras& e) {
             // The destination of the operation and the address must agree in both directions: an
             // operation abroad requires EX here, and the next rule forbids EX for an interstate
             // one.
             return Dispara(e.NFe.Ide.idDest == doExterior && e.NFe.Dest.EnderDest.UF != QLatin1String("EX"));
         },
         "727-Rejeição: Operação com Exterior e UF diferente de EX"},
        {771,
         [](const TEstadoRegras& e) {
             return Dispara(e.NFe.Ide.idDest == doInterestadual &&
                            e.NFe.Dest.EnderDest.UF == QLatin1String("EX"));
         },
         "771-Rejeição: Operação Interestadual e UF de destino com EX"},
        {773,
         [](const TEstadoRegras& e) {
             // The address of a buyer who is present may be in another state, since the goods
             // change hands at the issuer's premises. For every other indPres an internal
             // operation needs matching states.
             return Dispara(e.NFe.Ide.idDest == doInterna &&
                            e.NFe.Dest.EnderDest.UF != e.NFe.Emit.EnderEmit.UF &&
                            e.NFe.Ide.indPres != pcPresencial);
         },
         "773-Rejeição: Operação Interna e UF de destino difere da UF do emitente - não presencial"},
        {790,
         [](const TEstadoRegras& e) {
             return Dispara(e.NFe.Ide.idDest == doExterior && e.NFe.Dest.indIEDest != inNaoContribuinte);
         },
         "790-Rejeição: Operação com Exterior para destinatário Contribuinte de ICMS"},
        {768,
         [](const TEstadoRegras& e) { return Dispara(e.NFe.infNFe.Versao < 4 && e.NFe.pag.Count() > 0); },
         "768-Rejeição: NF-e não deve possuir o grupo de Formas de Pagamento"},
        {769,
         [](const TEstadoRegras& e) { return Dispara(e.NFe.infNFe.Versao >= 4 && e.NFe.pag.Count() == 0); },
         "769-Rejeição: NF-e deve possuir o grupo de Formas de Pagamento"},
    };
    return t;
}

// Row positions matter in this table: RegrasQueDisparam cuts it after the second row. The first
// two run for every model 55 note of version 4 or later, the rest only if the note is normal or
// complementary. A row inserted among the first two moves the cut and calls for new offsets there.
const std::vector<TRegraNota>& TabelaCV4() {
    static const std::vector<TRegraNota> t = {
        {864,
         [](const TEstadoRegras& e) {
             return Dispara(e.NFe.Ide.indPres == pcPresencialForaEstabelecimento &&
                            e.NFe.Ide.NFref.Count() == 0);
         },
         "864-Rejeição: NF-e com indicativo de Operação presencial, fora do estabelecimento e não informada "
         "NF "
         "referenciada"},
        {868,
         [](const TEstadoRegras& e) {
             const TveicTransp& v = e.NFe.Transp.veicTransp;
             // For an interstate operation one filled vehicle field or one trailer is enough to
             // fire.
             return Dispara(
                 e.NFe.Ide.idDest == doInterestadual &&
                 (!Vazio(v.placa) || !Vazio(v.UF) || !Vazio(v.RNTC) || e.NFe.Transp.Reboque.Count() > 0));
         },
         "868-Rejeição: Grupos Veiculo Transporte e Reboque não devem ser informados"},
        {895,
         [](const TEstadoRegras& e) {
             // Amounts pass through Fixo4 before they are compared, so the test does not depend on
             // the tail of a binary fraction in the doubles.
             return Dispara(Fixo4(e.NFe.Cobr.Fat.vDesc) > Fixo4(e.NFe.Cobr.Fat.vOrig));
         },
         "895-Rejeição: Valor do Desconto da Fatura maior que Valor Original da Fatura"},
        {902,
         [](const TEstadoRegras& e) {
             const TFat& f = e.NFe.Cobr.Fat;
             // The match must be exact. An original value of 100 with a discount of 10 needs a net
             // value of 90. An invoice group left empty passes, since 0 equals 0 minus 0.
             return Dispara(Fixo4(f.vLiq) != Fixo4(f.vOrig) - Fixo4(f.vDesc));
         },
         "902-Rejeição: Valor Liquido da Fatura difere do Valor Original menos o Valor do Desconto"},
    };
    return t;
}

const char* const kMsg857 = "857-Rejeição: Número da parcela inválido ou não informado";
const char* const kMsg894 =
    "894-Rejeição: Data de vencimento da parcela não informada ou menor que Data de Emissão";
const char* const kMsg867 =
    "867-Rejeição: Data de vencimento da parcela não informada ou menor que a Data de vencimento da parcela "
    "anterior";
const char* const kMsg851 = "851-Rejeição: Soma do valor das parcelas difere do Valor Líquido da Fatura";
const char* const kMsg325 = "325-Rejeição: CPF autorizado para download inválido";
const char* const kMsg323 = "323-Rejeição: CNPJ autorizado para download inválido";
// This text and the next two end in an open bracket on purpose. The item number and the closing
// bracket are appended when the line is written, so they must not be used without that ending.
const char* const kMsg877 = "877-Rejeição: Data de fabricação maior que a data de processamento [nItem: ";
const char* const kMsg870 = "870-Rejeição: Data de validade incompatível com data de fabricação [nItem: ";
const char* const kMsg777 = "777-Rejeição: Obrigatória a informação do NCM completo [nItem: ";

// A total of the note against the sum of its items.
template <double TICMSTot::*Total, qint64 TSomasRegras::*Soma> int DifereICMSTot(const TEstadoRegras& e) {
    // The member pointers are template arguments, so each pair of total and sum becomes a plain
    // function that can sit in the table like a lambda. The comparison has no tolerance, and a
    // total left at 0 fires if the items add up to anything else.
    return Dispara(Fixo4(e.NFe.Total.ICMSTot.*Total) != e.Somas.*Soma);
}
template <double TISSQNtot::*Total, qint64 TSomasRegras::*Soma> int DifereISSQNtot(const TEstadoRegras& e) {
    return Dispara(Fixo4(e.NFe.Total.ISSQNtot.*Total) != e.Somas.*Soma);
}
// The totals only the NF-e answers for.
template <double TICMSTot::*Total, qint64 TSomasRegras::*Soma> int DifereICMSTotNFe(const TEstadoRegras& e) {
    // For other models the result is 0 whatever the totals say, so these rows can stay in a table
    // that runs for every note.
    return Dispara(e.NFe.Ide.modelo == 55 && Fixo4(e.NFe.Total.ICMSTot.*Total) != e.Somas.*Soma);
}

// This table reads e.Somas and must therefore run after the loop over the items. Run earlier, it
// would compare the note's totals with sums that are still zero.
const std::vector<TRegraNota>& TabelaF() {
    static const std::vector<TRegraNota> t = {
        {772,
         [](const TEstadoRegras& e) {
             const TNFe& n = e.NFe;
             // All conditions must hold together. Fuel consumed in another state lifts the rule,
             // and so do equal documents, as in a transfer between addresses of one holder, or a
             // delivery place in a state other than the issuer's.
             return Dispara(!e.Somas.CombustivelOutraUF && n.Ide.idDest == doInterestadual &&
                            n.Dest.EnderDest.UF == n.Emit.EnderEmit.UF && n.Dest.CNPJCPF != n.Emit.CNPJCPF &&
                            n.Entrega.UF == n.Emit.EnderEmit.UF);
         },
         "772-Rejeição: Operação Interestadual e UF de destino igual à UF do emitente"},
        {531, DifereICMSTot<&TICMSTot::vBC, &TSomasRegras::vBC>,
         "531-Rejeição: Total da BC ICMS difere do somatório dos itens"},
        {532, DifereICMSTot<&TICMSTot::vICMS, &TSomasRegras::vICMS>,
         "532-Rejeição: Total do ICMS difere do somatório dos itens"},
        {795, DifereICMSTot<&TICMSTot::vICMSDeson, &TSomasRegras::vICMSDeson>,
         "795-Rejeição: Total do ICMS desonerado difere do somatório dos itens"},
        {533, DifereICMSTot<&TICMSTot::vBCST, &TSomasRegras::vBCST>,
         "533-Rejeição: Total da BC ICMS-ST difere do somatório dos itens"},
        {534, DifereICMSTot<&TICMSTot::vST, &TSomasRegras::vICMSST>,
         "534-Rejeição: Total do ICMS-ST difere do somatório dos itens"},
        {564,
         [](const TEstadoRegras& e) {
             // Unlike the other totals, the product total has some slack: a difference of up to 90
             // in Fixo4 units passes in either direction, and 91 fires.
             return Dispara(std::llabs(Fixo4(e.NFe.Total.ICMSTot.vProd) - e.Somas.vProd) > 90);
         },
         "564-Rejeição: Total do Produto / Serviço difere do somatório dos itens"},
        {535, DifereICMSTot<&TICMSTot::vFrete, &TSomasRegras::vFrete>,
         "535-Rejeição: Total do Frete difere do somatório dos itens"},
        {536, DifereICMSTot<&TICMSTot::vSeg, &TSomasRegras::vSeg>,
         "536-Rejeição: Total do Seguro difere do somatório dos itens"},
        {537, DifereICMSTot<&TICMSTot::vDesc, &TSomasRegras::vDesc>,
         "537-Rejeição: Total do Desconto difere do somatório dos itens"},
        {601, DifereICMSTot<&TICMSTot::vII, &TSomasRegras::vII>,
         "601-Rejeição: Total do II difere do somatório dos itens"},
        {538, DifereICMSTot<&TICMSTot::vIPI, &TSomasRegras::vIPI>,
         "538-Rejeição: Total do IPI difere do somatório dos itens"},
        {602, DifereICMSTot<&TICMSTot::vPIS, &TSomasRegras::vPIS>,
         "602-Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ICMS"},
        {603, DifereICMSTot<&TICMSTot::vCOFINS, &TSomasRegras::vCOFINS>,
         "603-Rejeição: Total da COFINS difere do somatório dos itens sujeitos ao ICMS"},
        {604, DifereICMSTot<&TICMSTot::vOutro, &TSomasRegras::vOutro>,
         "604-Rejeição: Total do vOutro difere do somatório dos itens"},
        {608, DifereISSQNtot<&TISSQNtot::vPIS, &TSomasRegras::vPISServ>,
         "608-Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ISSQN"},
        {609, DifereISSQNtot<&TISSQNtot::vCOFINS, &TSomasRegras::vCOFINSServ>,
         "609-Rejeição: Total da COFINS difere do somatório dos itens sujeitos ao ISSQN"},
        {861, DifereICMSTot<&TICMSTot::vFCP, &TSomasRegras::vFCP>,
         "861-Rejeição: Total do FCP difere do somatório dos itens"},
        {862, DifereICMSTotNFe<&TICMSTot::vFCPST, &TSomasRegras::vFCPST>,
         "862-Rejeição: Total do FCP ST difere do somatório dos itens"},
        {859, DifereICMSTotNFe<&TICMSTot::vFCPSTRet, &TSomasRegras::vFCPSTRet>,
         "859-Rejeição: Total do FCP retido anteriormente por Substituição Tributária difere do somatório "
         "dos "
         "itens"},
        {863, DifereICMSTotNFe<&TICMSTot::vIPIDevol, &TSomasRegras::vIPIDevol>,
         "863-Rejeição: Total do IPI devolvido difere do somatório dos itens"},
        {610,
         [](const TEstadoRegras& e) {
             // Import notes are left out of this check entirely, before any sum is formed.
             if (e.Somas.Importacao) return 0;
             const TSomasRegras& s = e.Somas;
             const qint64 vServ = Fixo4(e.NFe.Total.ISSQNtot.vServ);
             // The expected total starts from the sums of the items, except for vServ, which comes
             // from the note's own ISSQN total. Discount and exempted ICMS are taken off. For
             // products of 1000, freight of 50 and a discount of 30, the expected value is 1020.
             qint64 esperado = s.vProd + s.vFrete + s.vSeg + s.vOutro + s.vII + s.vIPI + vServ + s.vPISST +
                               s.vCOFINSST - (s.vDesc + s.vICMSDeson);
             // With direct billing these four amounts stay out of the note's total; otherwise they
             // are added on top.
             if (!s.FaturamentoDireto) esperado += s.vICMSST + s.vFCPST + s.vICMSMonoReten + s.vIPIDevol;
             const qint64 vNF = Fixo4(e.NFe.Total.ICMSTot.vNF);
             // Two totals are accepted, with the exempted ICMS deducted or not. With products of
             // 100000 and vICMSDeson of 10000, in Fixo4 units, both 90000 and 100000 pass, each
             // with a slack of 90. The rule fires only if vNF is away from both.
             return Dispara(std::llabs(vNF - esperado) > 90 &&
                            std::llabs(vNF - (esperado + s.vICMSDeson)) > 90);
         },
         "610-Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF."},
        {685, DifereICMSTot<&TICMSTot::vTotTrib, &TSomasRegras::vTotTrib>,
         "685-Rejeição: Total do Valor Aproximado dos Tributos difere do somatório dos itens"},
    };
    return t;
}

// Each line of a rule that fires ends in `fim` (an item's number).
template <class E>
void Aplicar(const std::vector<TRegra<E>>& tabela, const E& e, QStringList& linhas, const QString& fim = {}) {
    // A rule returns how many lines it wants: 0 adds nothing, 3 adds the same message three times.
    // No rule stops the ones after it, so one mistake in a note can produce several messages.
    for (const TRegra<E>& r : tabela)
        for (int n = r.Dispara(e); n > 0; --n)
            linhas << QString::fromUtf8(r.Mensagem) + fim;
}

// Checks depend on model, version and purpose. Before version 4 only model 65 is checked, and from
// version 4 on the purpose of the note selects the branch. Purposes other than normal,
// complementary and return have no payment rule here.
void RegrasPagamento(const TEstadoRegras& e, QStringList& linhas) {
    const TNFe& n = e.NFe;
    qint64 soma = 0;
    for (int i = 0; i < n.pag.Count(); ++i)
        soma += Fixo4(n.pag[i].vPag);
    const qint64 vNF = Fixo4(n.Total.ICMSTot.vNF);
    const qint64 troco = Fixo4(n.pag.vTroco);
    // This older layout has no check of the change: the payments must equal the note's total
    // exactly, and the later rules are skipped.
    if (n.Ide.modelo == 65 && n.infNFe.Versao < 4) {
        if (vNF != soma)
            linhas << QStringLiteral(
                "767-Rejeição: NFC-e com somatório dos pagamentos diferente do total da Nota Fiscal");
        return;
    }
    if (n.infNFe.Versao < 4) return;
    if (n.Ide.finNFe == fnNormal || n.Ide.finNFe == fnComplementar) {
        if (n.Ide.modelo == 65) {
            // One message is enough for the note, hence the break at the first payment marked as
            // "no payment".
            for (int i = 0; i < n.pag.Count(); ++i)
                if (n.pag[i].tPag == fpSemPagamento) {
                    linhas << QStringLiteral(
                        "899-Rejeição: Informado incorretamente o campo meio de pagamento");
                    break;
                }
            // Only model 65 is required to be paid in full; a model 55 note may show payments
            // below its total.
            if (vNF > soma)
                linhas << QStringLiteral("865-Rejeição: Total dos pagamentos menor que o total da nota");
        }
        // Payments above the total need change. With a note of 100 and payments of 120, a vTroco
        // of 0 fires here.
        if (troco == 0 && soma > vNF)
            linhas << QStringLiteral(
                "866-Rejeição: Ausência de troco quando o valor dos pagamentos informados for "
                "maior que o total da nota");
        // With change given, total and payments must close exactly: for a note of 100 and payments
        // of 120, a vTroco of 20 passes and 15 fires, as 120 - 15 is 105. This test and the
        // previous one exclude each other through vTroco.
        if (troco > 0 && vNF != soma - troco)
            linhas << QStringLiteral("869-Rejeição: Valor do troco incorreto");
    } else if (n.Ide.finNFe == fnDevolucao) {
        // There is no break here: a return note with two real payment methods gets the message
        // twice.
        for (int i = 0; i < n.pag.Count(); ++i)
            if (n.pag[i].tPag != fpSemPagamento)
                linhas << QStringLiteral(
                    "871-Rejeição: O campo Meio de Pagamento deve ser preenchido com a opção Sem "
                    "Pagamento");
    }
}

// The caller runs this only for normal or complementary notes of model 55 from version 4 on.
// Installments are read in the order of the collection, so that order must be the order of their
// due dates.
void RegrasParcelas(const TEstadoRegras& e, QStringList& linhas) {
    const TNFe& n = e.NFe;
    // Only the day counts. With the time kept, an installment due on the day of issue could look
    // earlier than the issue itself.
    const QDate emissao = n.Ide.dEmi.date();
    // The first installment has no predecessor, so it is measured against the issue date. If it is
    // due before that, both 894 and 867 appear for it.
    QDate anterior = emissao;
    qint64 soma = 0;
    for (int i = 0; i < n.Cobr.Dup.Count(); ++i) {
        const TDupCollectionItem& d = n.Cobr.Dup[i];
        const QDate venc = d.dVenc.date();
        if (d.nDup.isEmpty()) linhas << QString::fromUtf8(kMsg857);
        if (emissao > venc) linhas << QString::fromUtf8(kMsg894);
        if (anterior > venc) linhas << QString::fromUtf8(kMsg867);
        // The due date is taken over even if it was refused, so each installment is compared with
        // its direct neighbour. For an issue on 1 March and due dates of 10, 5 and 7 March, only
        // the second fires 867. Equal dates pass.
        anterior = venc;
        soma += Fixo4(d.vDup);
    }
    const TFat& f = n.Cobr.Fat;
    // Nothing is checked without installments. Otherwise both tests look for a sum that falls
    // short: of vLiq if it is filled in, or of the original value less the discount. With 100 less
    // 10, three installments of 30 pass; two of them give 60, and the message appears once even
    // though both tests hold.
    if (n.Cobr.Dup.Count() > 0 &&
        ((f.vLiq > 0 && Fixo4(f.vLiq) > soma) || soma < Fixo4(f.vOrig) - Fixo4(f.vDesc)))
        linhas << QString::fromUtf8(kMsg851);
}

} // namespace

// The sequence is fixed: rules on the header, documents allowed to download, items, then totals
// and payments. The first parts need only the note, while the totals need the sums that the item
// loop leaves in `e`. The list comes back in that order and is empty if nothing fired.
QStringList RegrasQueDisparam(const TNFe& NFe, const TContextoRegras& Ctx) {
    // R, the reception time used by the date rules, is set 300 seconds ahead of Agora, so a note
    // issued by a clock up to five minutes fast is not refused as being in the future. The sums
    // start from zero for each call.
    TEstadoRegras e{NFe, Ctx, Ctx.Agora.addSecs(300), {}};
    QStringList linhas;
    Aplicar(TabelaA(), e, linhas);
    if (NFe.Ide.modelo == 65) Aplicar(TabelaB(), e, linhas);
    if (NFe.Ide.modelo == 55) {
        Aplicar(TabelaC(), e, linhas);
        if (NFe.infNFe.Versao >= 4) {
            const std::vector<TRegraNota>& v4 = TabelaCV4();
            // The braces build a temporary vector from the range. Its type follows from `e`, since
            // a braced list takes no part in template deduction, and it lives until the call
            // returns.
            Aplicar({v4.begin(), v4.begin() + 2}, e, linhas); // 864, 868
            if (NFe.Ide.finNFe == fnNormal || NFe.Ide.finNFe == fnComplementar) {
                Aplicar({v4.begin() + 2, v4.end()}, e, linhas); // 895, 902
                RegrasParcelas(e, linhas);
            }
        }
    }
    for (int i = 0; i < NFe.autXML.Count(); ++i) {
        const QString& doc = NFe.autXML[i].CNPJCPF;
        const qsizetype digitos = SomenteDigitos(doc).trimmed().size();
        // The digit count sends each document to exactly one of the two tests. An entry without
        // digits goes to the CPF test, so it is not skipped.
        if (digitos <= 11 && !ValidarCPF(doc)) linhas << QString::fromUtf8(kMsg325);
        if (digitos > 11 && !ValidarCNPJ(doc)) linhas << QString::fromUtf8(kMsg323);
    }
    const bool v4 = NFe.infNFe.Versao >= 4;
    for (int i = 0; i < NFe.Det.Count(); ++i) {
        const TDetCollectionItem& d = NFe.Det[i];
        // An item is a service if its NCM is "00" or it has a service list code. The flag frees it
        // from the full NCM below and is handed on to the item rules and to SomarItem.
        const bool servico =
            d.Prod.NCM.trimmed() == QLatin1String("00") || !d.Imposto.ISSQN.cListServ.trimmed().isEmpty();
        const TEstadoItem item{e, d, servico};
        // This closes the bracket left open in the item messages: for item 3 the line ends in
        // "[nItem: 3]". The number comes from nItem, not from the position in the loop.
        const QString fim = QString::number(d.Prod.nItem) + u']';
        // Eight characters are required after trimming, so an empty or shortened NCM fires for a
        // product.
        if (!servico && d.Prod.NCM.trimmed().size() < 8) linhas << QString::fromUtf8(kMsg777) + fim;
        // The order of these calls sets the order of the messages within an item: consumer note
        // rules first, then the common ones, then those of version 4, with the batches between its
        // two tables.
        if (NFe.Ide.modelo == 65) Aplicar(RegrasItemNFCe(), item, linhas, fim);
        Aplicar(RegrasItemTodos(), item, linhas, fim);
        if (v4) {
            Aplicar(RegrasItemV4AteCombustivel(), item, linhas, fim);
            // One such item is enough for the whole note, and later items do not reset the flag.
            // It lifts rule 772, which reads it only after the loop. A blank UFcons does not count
            // as another state.
            if (!d.Prod.comb.UFcons.isEmpty() && d.Prod.comb.UFcons != NFe.Emit.EnderEmit.UF)
                e.Somas.CombustivelOutraUF = true;
            for (int k = 0; k < d.Prod.rastro.Count(); ++k) {
                const TRastroCollectionItem& r = d.Prod.rastro[k];
                // Each batch is checked on its own, so two bad batches in one item give two lines
                // with the same item number. Made on the very moment of issue passes, as does a
                // validity equal to the manufacturing date in the next test.
                if (r.dFab > NFe.Ide.dEmi) linhas << QString::fromUtf8(kMsg877) + fim;
                if (r.dVal < r.dFab) linhas << QString::fromUtf8(kMsg870) + fim;
            }
            Aplicar(RegrasItemV4Restantes(), item, linhas, fim);
        }
        // The item is added whatever its rules said and for every version, since the totals must
        // cover all items. Placing this inside the version 4 branch would leave the sums of older
        // notes at zero.
        SomarItem(e, d, servico);
    }
    Aplicar(TabelaF(), e, linhas);
    RegrasPagamento(e, linhas);
    return linhas;
}

QString ValidarRegrasNFe(const TNFe& NFe, const TContextoRegras& Ctx) {
    const QStringList linhas = RegrasQueDisparam(NFe, Ctx);
    // An empty string tells the caller that no rule fired. The heading must not be added in that
    // case, or an accepted note would look refused.
    if (linhas.isEmpty()) return {};
    // The heading carries the note's number, so texts from several notes can be told apart. Each
    // line, the last included, ends in CR LF.
    QString texto = QStringLiteral("Erro(s) nas Regras de negócios da nota: ") +
                    QString::number(NFe.Ide.nNF) + QStringLiteral("\r\n");
    for (const QString& l : linhas)
        texto += l + QStringLiteral("\r\n");
    return texto;
}

} // namespace qelt::fiscal::nfe
