// A stored NF-e (model 55) as the engine's document: identification, parties, totals, transport,
// payment, billing and the supplementary groups around the items of the shared item builder.
#include "dfe/MontagemNFe.h"

#include "dfe/AliquotasNFe.h"
#include "dfe/CfopNFe.h"
#include "dfe/GruposIcmsNFe.h"
#include "dfe/PartilhaNFe.h"

#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/modelo/Det.h"
#include "platform/brasil/Dinheiro.h"

#include <QTimeZone>
#include <algorithm>

namespace qelt::dfe {

namespace fn = qelt::fiscal::nfe;

namespace {

// A whole number made of the digits of a text; a text without digits stops the build with
// the field's name.
int inteiroDosDigitos(const QString& texto, const QString& campo) {
    // Punctuation goes first, so "01310-100" reads as 1310100. An empty text, a letter left in it
    // or a number beyond the int range makes toInt fail, and the message quotes the text as it was
    // stored.
    bool ok = false;
    const int n = SemPontuacaoDFe(texto).toInt(&ok);
    if (!ok)
        throw EMontagemNFe(campo + QStringLiteral(" inválido para a NF-e: \"") + texto +
                           QStringLiteral("\"."));
    return n;
}

// Codes other than "1", "2" and "3", an empty one included, come out as normal. pagamentoMontagem
// therefore reads the raw column, where "4" and "5" can still be told apart.
fn::TpcnFinalidadeNFe finalidadeMontagem(const QString& f) {
    // a warranty or repair shipment has no finality of its own: it goes as normal
    if (f == "1") return fn::fnComplementar;
    if (f == "2") return fn::fnAjuste;
    if (f == "3") return fn::fnDevolucao;
    return fn::fnNormal;
}

// The header's stored totals as the note's model takes them, for the groups built before the
// totals are.
fn::TICMSTot totaisGuardados(const TLinhaDFe& nota) {
    // Works on a fresh group and leaves the document untouched. It goes through the same
    // TotaisNotaNFe as PreencheTotaisNFe, so the freight, total and subtotal used early agree with
    // those written later.
    fn::TICMSTot t;
    TotaisNotaNFe(t, nota, 55);
    return t;
}

void identificacaoMontagem(fn::TNFe& nfe, const TDadosNFe& d, const TOpcoesMontagemNFe& op) {
    const TLinhaDFe& n = d.Nota;
    fn::TIde& ide = nfe.Ide;
    // Cut to 60 characters before trimming, so a blank left at the end by the cut goes too.
    ide.natOp = d.DescricaoCfop.left(60).trimmed();
    ide.indFinal = n.S("CONSUMIDOR_FINAL") == "S" ? fn::cfConsumidorFinal : fn::cfNao;
    ide.indPres = fn::pcPresencial;
    ide.modelo = 55;
    // the note's own series: the number is unique within it
    ide.serie = inteiroDosDigitos(n.S("SERIE"), QStringLiteral("Série da nota"));
    ide.nNF = inteiroDosDigitos(n.S("NUMERO"), QStringLiteral("Número da nota"));
    // Read from the row and not drawn here: the code is part of the access key, so a note rebuilt
    // with the same data can keep its key.
    ide.cNF = inteiroDosDigitos(n.S("CNF"), QStringLiteral("Código numérico (CNF) da nota"));
    // One instant serves the emission, the exit and the contingency entry, so they cannot differ
    // in time or offset.
    const QDateTime agora = HoraDoEstadoNFe(op.Agora, d.Empresa.S("UF"));
    // the note's own dates at the clock time of the emission
    ide.dEmi = QDateTime(n.D("DATA_EMISSAO"), agora.time(), agora.timeZone());
    ide.dSaiEnt = QDateTime(n.D("DATA_SAIDA"), agora.time(), agora.timeZone());
    ide.hSaiEnt = agora;
    // Any value other than "S" makes the note an entry.
    ide.tpNF = n.S("MOVIMENTO") == "S" ? fiscal::tnSaida : fiscal::tnEntrada;
    const int forma = d.Config.I("FORMAEMISSAO");
    // The range is checked before the cast: a stored value outside 0 to teOffLine becomes 0.
    ide.tpEmis =
        static_cast<fiscal::TpcnTipoEmissao>(forma >= 0 && forma <= int(fiscal::teOffLine) ? forma : 0);
    LocalAmbienteNFe(ide, d.Empresa, d.Config);
    ide.verProc = QStringLiteral("1.0");
    // Much of MontaNFe hangs on this: it picks the items' CFOP, the FCP and the sharing with the
    // destination state. A company in SP with a customer in RJ gives interstate, but internal when
    // op.VendaPresencial is set. The comparison is exact, with no trimming or change of case.
    ide.idDest =
        d.Cliente.S("UF") != d.Empresa.S("UF") && !op.VendaPresencial ? fn::doInterestadual : fn::doInterna;
    ide.finNFe = finalidadeMontagem(n.S("FINALIDADE"));
    if (forma != 0) {
        // The contingency is dated from midnight of the current day in the state's zone, with the
        // justification stored in the note.
        ide.dhCont = QDateTime(agora.date(), QTime(0, 0), agora.timeZone());
        ide.xJust = n.S("MOTIVO_CONTIGENCIA");
    }
    // every note names the notes it refers to: the one it completes, adjusts or returns, and a
    // normal note's (a return of a return, an exit tied to an earlier note)
    for (const QString& r : d.Referencias)
        if (!r.trimmed().isEmpty()) ide.NFref.New()->refNFe = r.trimmed();
}

// Runs after identificacaoMontagem, which has already compared the customer's state even if the
// row is empty. The exceptions here end the build, so that provisional result never reaches a
// finished document.
void partesMontagem(fn::TNFe& nfe, const TDadosNFe& d) {
    const TLinhaDFe& e = d.Empresa;
    fn::TEmit& emitente = nfe.Emit;
    EmitenteNFe(emitente, e);
    emitente.EnderEmit.CEP = inteiroDosDigitos(e.S("CEP"), QStringLiteral("CEP do emitente"));
    emitente.CNAE = SemPontuacaoDFe(e.S("CNAE"));

    const TLinhaDFe& c = d.Cliente;
    // A missing recipient arrives as an empty row, so the presence of CODIGO stands for the
    // presence of the customer.
    if (!c.Tem("CODIGO")) throw EMontagemNFe(QStringLiteral("Cliente não encontrado!"));
    if (c.S("UF").trimmed().toUpper() == "EX")
        throw EMontagemNFe(QStringLiteral("O programa não emite nota de exportação: o destinatário %1 é do "
                                          "exterior (UF EX).")
                               .arg(c.S("RAZAO").trimmed()));
    fn::TDest& dest = nfe.Dest;
    DestinatarioPessoaNFe(dest, c);
    dest.CNPJCPF = SemPontuacaoDFe(c.S("CNPJ"));
    IndicadorIEDestinatarioNFe(dest, c);
    dest.EnderDest.CEP = inteiroDosDigitos(c.S("CEP"), QStringLiteral("CEP do destinatário"));
}

void transporteMontagem(fn::TNFe& nfe, const TDadosNFe& d) {
    const TLinhaDFe& n = d.Nota;
    static const fn::TpcnModalidadeFrete modalidades[] = {fn::mfContaEmitente,       fn::mfContaDestinatario,
                                                          fn::mfContaTerceiros,      fn::mfProprioRemetente,
                                                          fn::mfProprioDestinatario, fn::mfSemFrete};
    // TIPO_FRETE is a position in the table above, not the layout's own code: 3 is the sender's
    // own transport and 5 is no freight. An empty or non-numeric text converts to 0, the issuer's
    // account; only numbers outside 0 to 5 fall to no freight.
    const int tipo = n.S("TIPO_FRETE").toInt();
    nfe.Transp.modFrete = tipo >= 0 && tipo <= 5 ? modalidades[tipo] : fn::mfSemFrete;
    // freight charged on the note is the issuer's hire: such a note is never "sem frete"
    if (nfe.Transp.modFrete == fn::mfSemFrete && br::Centavos(totaisGuardados(n).vFrete) > 0)
        nfe.Transp.modFrete = fn::mfContaEmitente;
    // The company's default carrier stands for "no carrier": a note that points to it leaves the
    // carrier group unfilled.
    if (n.I("ID_TRANSPORTADOR") != d.Config.I("TRANSPORTADOR_PADRAO")) {
        const TLinhaDFe& t = d.Transportadora;
        fn::TTransporta& tr = nfe.Transp.Transporta;
        tr.CNPJCPF = t.S("CNPJ");
        tr.xNome = t.S("NOME");
        // The IE is copied unless the carrier is registered as a natural person; the accented text
        // must match exactly.
        if (t.S("PESSOA") != QStringLiteral("FÍSICA")) tr.IE = t.S("IE");
        tr.xEnder = t.S("ENDERECO");
        tr.xMun = t.S("CIDADE");
        tr.UF = t.S("UF");
    }
    // the form's captions once stored as values are no values; a volume with nothing in it is
    // left out
    const auto valor = [&n](const char* coluna, const char* legenda) {
        // With the caption "ESPECIE", a stored "Especie" gives an empty text while "CAIXA" is
        // kept.
        const QString v = n.S(coluna).trimmed();
        return v.compare(QLatin1String(legenda), Qt::CaseInsensitive) == 0 ? QString() : v;
    };
    const QString especie = valor("ESPECIE", "ESPECIE");
    const QString marca = valor("MARCA", "MARCA");
    const double pesoL = br::ArredondaQuatroCasas(n.N("PESOL"));
    const double pesoB = br::ArredondaQuatroCasas(n.N("PESOB"));
    // The weights were rounded to four places first, so 0.00004 counts as no weight. One filled
    // field among the five is enough to keep the volume.
    if (n.I("QVOL") <= 0 && especie.isEmpty() && marca.isEmpty() && pesoL <= 0 && pesoB <= 0) return;
    fn::TVolCollectionItem* vol = nfe.Transp.Vol.New();
    // A volume kept for its kind, brand or weight may have a negative stored count, which goes out
    // as 0.
    vol->qVol = std::max(0, n.I("QVOL"));
    vol->esp = especie;
    vol->marca = marca;
    vol->nVol.clear();
    vol->pesoL = pesoL;
    vol->pesoB = pesoB;
}

void pagamentoMontagem(fn::TNFe& nfe, const TDadosNFe& d, const TOpcoesMontagemNFe& op) {
    const TLinhaDFe& n = d.Nota;
    // The raw code decides whether there is payment. In the main form "2" to "5" have none; in the
    // older form only "2" and "3", so a "4" there goes on to the payment columns below.
    const QString f = n.S("FINALIDADE");
    fn::TpagCollectionItem* pag = nfe.pag.New();
    // an adjustment moves no goods and no money, as a return or a shipment for repair
    const bool semPagamento =
        !op.FormaAntiga ? QStringList{"2", "3", "4", "5"}.contains(f) : QStringList{"2", "3"}.contains(f);
    // The payment entry still exists, marked as without payment and with value 0. Returning here
    // also skips the billing group, whatever rows d.Faturas holds.
    if (semPagamento) {
        pag->tPag = fn::fpSemPagamento;
        pag->vPag = 0;
        return;
    }
    const int ind = n.I("INDPAG");
    pag->indPag = static_cast<fn::TpcnIndicadorPagamento>(ind >= 0 && ind <= 3 ? ind : 0);
    // TPPAG is cast straight to the enumeration, so it is a position in it and depends on the
    // order of its members. Anything outside the range becomes fpOutro.
    const int tp = n.I("TPPAG");
    pag->tPag =
        static_cast<fn::TpcnFormaPagamento>(tp >= 0 && tp <= int(fn::fpOutro) ? tp : int(fn::fpOutro));
    // the amount paid is the note's total; a note "sem pagamento" states none
    const double total = totaisGuardados(n).vNF;
    pag->vPag = pag->tPag == fn::fpSemPagamento ? 0.0 : total;
    // Only positions 2 and 3 carry the card data. A TPINTEGRA of 0 means integrated and any other
    // value not integrated; a brand outside 0 to 8 becomes bcOutros.
    if (tp == 2 || tp == 3) {
        pag->tpIntegra = n.I("TPINTEGRA") == 0 ? fiscal::tiPagIntegrado : fiscal::tiPagNaoIntegrado;
        pag->CNPJ = SemPontuacaoDFe(n.S("CNPJ_CARTAO"));
        const int b = n.I("TPBANDEIRA");
        pag->tBand = b >= 0 && b <= 8 ? static_cast<fn::TpcnBandeiraCartao>(b) : fn::bcOutros;
        pag->cAut = n.S("NUMERO_AUTORIZACAO");
    }
    const int indPag = n.I("INDPAG");
    // Billing needs both an INDPAG of 1 or 2 and at least one stored instalment.
    if ((indPag == 1 || indPag == 2) && !d.Faturas.empty()) {
        nfe.Cobr.Fat.nFat = n.S("NUMERO");
        // Original less discount must equal net. With the discount fixed at 0, both are the note's
        // total: 150.00, 0 and 150.00. The instalments below keep their own stored values and are
        // not summed against it.
        nfe.Cobr.Fat.vOrig = total;
        nfe.Cobr.Fat.vDesc = 0;
        nfe.Cobr.Fat.vLiq = total;
        for (const TLinhaDFe& p : d.Faturas) {
            fn::TDupCollectionItem* dup = nfe.Cobr.Dup.New();
            dup->nDup = p.S("NUMERO");
            dup->dVenc = QDateTime(p.D("DATA_VENCIMENTO"), QTime(0, 0));
            dup->vDup = br::ArredondaQuatroCasas(p.N("VALOR"));
        }
    }
}

void complementaresMontagem(fn::TNFe& nfe, const TDadosNFe& d, const TOpcoesMontagemNFe& op) {
    const TLinhaDFe& n = d.Nota;
    // This entry is added in both forms, ahead of the note's own list, which the older form leaves
    // out.
    if (d.Config.S("UF") == "BA") nfe.autXML.New()->CNPJCPF = QStringLiteral("13937073000156");
    if (!op.FormaAntiga)
        for (const QString& a : d.Autorizados)
            nfe.autXML.New()->CNPJCPF = SemPontuacaoDFe(a);
    if (d.Empresa.S("RESPONSAVEL_TECNICO") == "S") {
        nfe.infRespTec.CNPJ = SemPontuacaoDFe(d.RespTec.S("CNPJ"));
        nfe.infRespTec.xContato = d.RespTec.S("NOME");
        nfe.infRespTec.email = d.RespTec.S("EMAIL");
        nfe.infRespTec.fone = SemPontuacaoDFe(d.RespTec.S("TELEFONE"));
        nfe.infRespTec.hashCSRT = d.RespTec.S("CSRT");
    }
    // A plate of six characters or fewer is treated as not filled in, and the text then ends after
    // the observation and its line break.
    const QString veiculo = n.S("PLACA").length() > 6
                                ? QStringLiteral(" Placa Veículo:") + n.S("PLACA") + "-" + n.S("UFPLACA")
                                : QString();
    const QString crlf = QStringLiteral("\r\n");
    // The same test on ALIQUOTA_SIMPLES decides the figure in TributosAproximadosNFe and the
    // items' own amounts in MontaNFe. The three must change together, or the text, the total and
    // the items would state different taxes.
    if (d.Empresa.N("ALIQUOTA_SIMPLES") > 0)
        nfe.InfAdic.infCpl = QStringLiteral("Fonte IBPT - Valor Aprox.Tributos: R$") +
                             br::FormataReais(TributosAproximadosNFe(d)) + crlf + n.S("OBSCONTRIBUINTE") +
                             crlf + veiculo;
    else
        nfe.InfAdic.infCpl = QStringLiteral("Fonte IBPT - Valor Aprox.Tributos: Municipais R$") +
                             br::FormataReais(n.N("TRIB_MUN")) + QStringLiteral(" Estaduais R$") +
                             br::FormataReais(n.N("TRIB_EST")) + QStringLiteral(" Federais R$") +
                             br::FormataReais(n.N("TRIB_FED")) + QStringLiteral(" Outros R$") +
                             br::FormataReais(n.N("TRIB_IMP")) + crlf + n.S("OBSCONTRIBUINTE") + crlf +
                             veiculo;
    nfe.InfAdic.infAdFisco = n.S("OBSFISCO");
    // Recipients abroad are refused in partesMontagem, so the export group stays empty.
    nfe.exporta.UFembarq.clear();
    nfe.exporta.xLocEmbarq.clear();
    nfe.compra.xNEmp.clear();
    nfe.compra.xPed.clear();
    nfe.compra.xCont.clear();
}

} // namespace

// The check is on length alone, after trimming: "1234567" passes, "12.345.67" does not. The
// message prefers the register's description and falls back to the one stored in the item.
void ExigeCestNFe(const TLinhaDFe& item, int crt) {
    if (!SubstituicaoItemNFe(item, crt) || item.S("P_CEST").trimmed().size() == 7) return;
    const QString produto = item.S("P_DESCRICAO").isEmpty() ? item.S("DESCRICAO") : item.S("P_DESCRICAO");
    throw EMontagemNFe(QStringLiteral("O produto %1 - %2 (item %3) está sujeito à substituição tributária e "
                                      "não tem CEST: informe o CEST (7 dígitos) no cadastro do produto.")
                           .arg(item.S("ID_PRODUTO"), produto.trimmed(), item.S("ITEM")));
}

// Both values go in through a single arg call, so neither is searched for place markers. The %
// that follows %2 is not a marker and stays as the percent sign.
QString TextoCreditoSimplesNFe(double valor, double aliquota) {
    return QStringLiteral("PERMITE O APROVEITAMENTO DO CRÉDITO DE ICMS NO VALOR DE R$ %1; CORRESPONDENTE À "
                          "ALÍQUOTA DE %2%, NOS TERMOS DO ART. 23 DA LEI COMPLEMENTAR Nº 123, DE 2006")
        .arg(br::FormataReais(valor), br::FormataDecimal(aliquota, 2));
}

namespace {

// A sale with credit states the bracket's rate: without it the note would grant none.
void ExigeCreditoSimplesNFe(const TLinhaDFe& item, const TRegrasItemNFe& r) {
    // A company outside Simples, or one that has a rate, needs no look at the item. One without a
    // rate can still issue items whose CSOSN grants no credit, since BlocosItemNFe decides which
    // ones require it.
    if (r.Crt != 1 || r.AliqCreditoSN > 0) return;
    const QString csosn = item.S("CSOSN").trimmed();
    if (!BlocosItemNFe(item, true).CreditoExigido) return;
    throw EMontagemNFe(QStringLiteral("O item %1 (CSOSN %2) dá crédito de ICMS ao comprador e a empresa não "
                                      "tem a alíquota de crédito do Simples Nacional (ALIQ_CREDITO_SN): "
                                      "informe-a no cadastro da empresa.")
                           .arg(item.S("ITEM"), csosn));
}

// Adds the product values as the document holds them now. MontaNFe calls it after reading the XML
// back, so it sees the amounts with the precision they were written in.
double somaItensMontagem(const fn::TNFe& nfe) {
    double t = 0;
    for (int i = 0; i < nfe.Det.Count(); ++i)
        t += nfe.Det[i].Prod.vProd;
    return t;
}

} // namespace

double TributoAproximadoItemNFe(const TLinhaDFe& item, double aliquota) {
    const double valor = item.N("TOTAL") - item.N("DESCONTO") + item.N("FRETE") + item.N("SEGURO") +
                         item.N("OUTROS") + item.N("VALOR_ICMS_ST") + item.N("VALOR_FCP_ST") +
                         item.N("VALOR_IPI");
    return br::ArredondaReais(valor * aliquota / 100.0);
}

// Without a positive rate, the result is the sum of the four amounts stored in the note's header
// row.
double TributosAproximadosNFe(const TDadosNFe& d) {
    const TLinhaDFe& n = d.Nota;
    const double aliquota = d.Empresa.N("ALIQUOTA_SIMPLES");
    if (aliquota <= 0) return n.N("TRIB_IMP") + n.N("TRIB_MUN") + n.N("TRIB_EST") + n.N("TRIB_FED");
    // the note's figure is the sum of its items' (rejection 685 otherwise)
    qint64 centavos = 0;
    // Each item is rounded before adding, in whole centavos so that no binary residue builds up.
    // Three items of 10.00 at 3.33% give 0.33 each and 0.99 in all, where the rate on the 30.00
    // would give 1.00.
    for (const TLinhaDFe& item : d.Itens)
        centavos += br::Centavos(TributoAproximadoItemNFe(item, aliquota));
    return double(centavos) / 100.0;
}

// Meant for a new, empty note: payments, references, volumes and authorised documents are
// appended, so a second call would duplicate them. It also has to precede the items, which depend
// on the destination, the operation type and the recipient's IE indicator set here.
void PreencheCabecalhoNFe(fn::TNFe& nfe, const TDadosNFe& d, const TOpcoesMontagemNFe& op) {
    identificacaoMontagem(nfe, d, op);
    partesMontagem(nfe, d);
    transporteMontagem(nfe, d);
    pagamentoMontagem(nfe, d, op);
    complementaresMontagem(nfe, d, op);
}

// Call it after the items are in the document: the ICMS sums and the discount are read from
// nfe.Det, and an empty list would give a zero discount.
void PreencheTotaisNFe(fn::TNFe& nfe, const TDadosNFe& d, const TOpcoesMontagemNFe& /*op*/,
                       bool /*csosn202*/) {
    const TLinhaDFe& n = d.Nota;
    fn::TICMSTot& t = nfe.Total.ICMSTot;
    // the ICMS totals are what the items' groups carry (CSOSN 202 items carry no own ICMS)
    SomaGruposIcmsNFe(nfe, t);
    TotaisNotaNFe(t, n, 55);
    // the note's discount is what its items carry, the header's shares and their own
    qint64 desconto = 0;
    for (int i = 0; i < nfe.Det.Count(); ++i)
        desconto += br::Centavos(nfe.Det[i].Prod.vDesc);
    // Summed in centavos and turned back to reais once, after TotaisNotaNFe has filled the stored
    // totals.
    t.vDesc = double(desconto) / 100.0;
    t.vTotTrib = br::ArredondaQuatroCasas(TributosAproximadosNFe(d));
}

// Clears the component first, so Items(0) is this note throughout. The order is header, items,
// Simples credit text, totals, generation and reconciliation; each step reads what the earlier
// ones left in the document.
QString MontaNFe(fn::TVizeNFe& comp, const TDadosNFe& d, const TOpcoesMontagemNFe& op) {
    fn::TNotasFiscais& notas = comp.NotasFiscais();
    notas.Clear();
    fn::TNFe& nfe = notas.Add().NFe();
    try {
        PreencheCabecalhoNFe(nfe, d, op);
        if (comp.DANFE()) nfe.Ide.tpImp = comp.DANFE()->TipoDANFE;
        TRegrasItemNFe regras;
        regras.Modelo = 55;
        regras.Crt = d.Empresa.I("CRT");
        regras.FormaAntiga = op.FormaAntiga;
        regras.PedidoNota = d.Nota.S("NPEDIDO");
        regras.UFDestinatario = d.Cliente.S("UF");
        regras.BuscaIcms = d.BuscaIcms;
        regras.AliqCreditoSN = d.Empresa.N("ALIQ_CREDITO_SN");
        TSomaItensNFe soma;
        const fn::TIde& ide = nfe.Ide;
        // Read only after PreencheCabecalhoNFe, which sets idDest; before that the value would be
        // the structure's default.
        const TDestinoCfop destino = ide.idDest == fn::doInterestadual ? TDestinoCfop::Interestadual
                                     : ide.idDest == fn::doExterior    ? TDestinoCfop::Exterior
                                                                       : TDestinoCfop::Interno;
        // an interstate sale to a consumer who is no contributor shares its ICMS with the destination
        const bool partilha = regras.Crt != 1 && ide.idDest == fn::doInterestadual &&
                              ide.indFinal == fn::cfConsumidorFinal &&
                              nfe.Dest.indIEDest == fiscal::inNaoContribuinte && ide.tpNF == fiscal::tnSaida;
        const TPartilhaNFe estados{d.Empresa.S("UF"), d.Cliente.S("UF"), d.BuscaIcms};
        for (const TLinhaDFe& item : d.Itens) {
            ExigeCestNFe(item, regras.Crt);
            ExigeCreditoSimplesNFe(item, regras);
            fn::TDetCollectionItem& det = *nfe.Det.New();
            // The product argument is empty because for model 55 the product's columns come inside
            // the item row with the P_ prefix. `soma` gathers across the loop what the credit text
            // and the reconciliation need.
            PreencheItemNFe(det, item, {}, regras, soma);
            if (d.Empresa.N("ALIQUOTA_SIMPLES") > 0)
                det.Imposto.vTotTrib = TributoAproximadoItemNFe(item, d.Empresa.N("ALIQUOTA_SIMPLES"));
            // Takes the CFOP that PreencheItemNFe has just set as one of its inputs, so it must
            // follow that call. The 6107/6108 step further down in turn starts from this result.
            det.Prod.CFOP =
                CfopItemNFe(d.Nota.S("CFOP"), det.Prod.CFOP, SubstituicaoItemNFe(item, regras.Crt),
                            ide.tpNF == fiscal::tnSaida, destino);
            if (destino == TDestinoCfop::Interestadual) AliquotaImportadoNFe(det, item.S("P_ORIGEM"));
            if (destino == TDestinoCfop::Interno) FcpProprioNFe(det, item.N("P_FCP"), regras.Crt == 1);
            // another state's consumer who is no contributor buys by 6107/6108
            if (destino == TDestinoCfop::Interestadual && ide.tpNF == fiscal::tnSaida &&
                nfe.Dest.indIEDest == fiscal::inNaoContribuinte)
                det.Prod.CFOP = CfopConsumidorOutroEstado(det.Prod.CFOP);
            if (partilha)
                PartilhaInterestadualNFe(det, item, estados);
            else // the destination's share belongs to a consumer's interstate purchase alone
                det.Imposto.ICMSUFDest = fn::TICMSUFDest();
        }
        if (soma.CreditoSN > 0) {
            QString& cpl = nfe.InfAdic.infCpl;
            // Written after the loop, when the credit of all items is known, and placed ahead of
            // the text from complementaresMontagem. 1234 centavos are stated as 12.34.
            cpl = TextoCreditoSimplesNFe(double(soma.CreditoSN) / 100.0, regras.AliqCreditoSN) +
                  (cpl.isEmpty() ? QString() : QStringLiteral("\r\n") + cpl);
        }
        PreencheTotaisNFe(nfe, d, op, soma.Csosn202);
        notas.GerarNFe();

        // the items' values as written must add up to the note's subtotal: the difference
        // goes to the first largest item, the document read back from its own XML in memory
        const double subtotal = totaisGuardados(d.Nota).vProd;
        // The first comparison uses the sum gathered while the items were built; later rounds use
        // the document read back.
        double t = soma.Soma;
        // Rounding to ten places keeps binary noise from counting as a difference. With items
        // adding to 99.99, a subtotal of 100.00 and a largest item of 50.00 for 3 units, that item
        // becomes 50.01 and its unit price 16.67. Up to five adjustments are made; if the sums
        // still differ after them, the build stops.
        for (int volta = 0; br::ArredondaDezCasas(t) != br::ArredondaDezCasas(subtotal); ++volta) {
            if (soma.Posicao < 0) throw EMontagemNFe(QStringLiteral("Informe os itens da NF-e"));
            if (volta >= 5)
                throw EMontagemNFe(
                    QStringLiteral("A soma dos itens (%1) não fecha com o subtotal da nota (%2).")
                        .arg(br::FormataReais(t), br::FormataReais(subtotal)));
            // Fetched again in every round: the Clear below discards the note that `nfe` and `ide`
            // refer to, so neither may be used once the loop has reloaded the document.
            fn::TNFe& atual = notas.Items(0).NFe();
            fn::TProd& p = atual.Det[soma.Posicao].Prod;
            // The unit price is recomputed by dividing by this quantity.
            if (soma.Quantidade == 0)
                throw EMontagemNFe(
                    QStringLiteral("Quantidade zero no item %1: o valor do produto não pode ser ajustado "
                                   "ao subtotal da nota.")
                        .arg(p.nItem));
            // Only the item changes. The total of products was already taken from the stored
            // subtotal, so the totals group needs no new sum. A negative difference lowers the
            // item in the same way.
            p.vProd += subtotal - t;
            p.vUnCom = br::ArredondaDezCasas(p.vProd / soma.Quantidade);
            p.vUnTrib = p.vUnCom;
            notas.GerarNFe();
            // The XML is copied out before Clear, which removes the note it comes from; the loaded
            // note then takes index 0 again.
            const QString xml = notas.Items(0).XMLOriginal();
            notas.Clear();
            notas.LoadFromString(xml);
            t = somaItensMontagem(notas.Items(0).NFe());
        }
        notas.GerarNFe();
    } catch (...) {
        // No half-built note stays in the component after a failure, and the caller still receives
        // the original exception.
        notas.Clear();
        throw;
    }
    // The identifier is "NFe" followed by the 44-digit access key; dropping three characters
    // leaves the key. It is read through Items(0) because the note may have been reloaded.
    return notas.Items(0).NFe().infNFe.ID.mid(3);
}

} // namespace qelt::dfe
