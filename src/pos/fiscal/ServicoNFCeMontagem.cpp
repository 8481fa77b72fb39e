// The NFC-e document filled from the stored master and item rows of a sale.
#include "pos/fiscal/ServicoNFCe.h"

#include "core/ServicoConsultas.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/brasil/Documentos.h"
#include "platform/brasil/Texto.h"
#include "platform/data/Query.h"

#include <QHash>
#include <utility>

namespace qelt::pos {

namespace fn = qelt::fiscal::nfe;

namespace {

// Four decimals, halves up: 1.23456 becomes 1.2346. Used on the amounts handed to the document.
double q4NFCe(double v) {
    return br::ArredondarMeioAcima(v, 4);
}

// Cents, halves up. Used where an amount must be a whole number of cents before it is divided,
// summed or sent.
double r2MontaNFCe(double v) {
    return br::ArredondarMeioAcima(v, 2);
}

// Blanks, "(", ")", ",", "-", "." and "/" removed.
QString semPontuacaoNFCe(const QString& t) {
    // Characters are dropped wherever they stand, not only at the ends: "12.345.678/0001-95"
    // becomes "12345678000195".
    QString r;
    for (QChar c : t)
        if (!QStringLiteral(" (),-./").contains(c)) r += c;
    return r;
}

// The recipient's document, stripped; none for "000.000.000-00" and the like, which stand for
// a person without a document and which the authority refuses as a CPF.
QString documentoDestNFCe(const QString& t) {
    // Empty text ends like a row of zeros, with no document. One digit other than 0 is enough to
    // return the whole stripped text, its leading zeros included.
    const QString d = semPontuacaoNFCe(t).trimmed();
    for (const QChar c : d)
        if (c != u'0') return d;
    return {};
}

// The punctuation goes first, so a CEP of "01310-100" gives 1310100. Text that still holds a
// letter, is empty or overflows an int gives 0.
int numeroOuZeroNFCe(const QString& t) {
    bool ok = false;
    const int n = semPontuacaoNFCe(t).toInt(&ok);
    return ok ? n : 0;
}

// The three readers below turn a missing column, a null or an empty row into "" or 0. PreencheNFCe
// relies on this: it reads rows that may not have been found without testing them.
QString sNFCe(const QVariantMap& m, const char* c) {
    return m.value(QLatin1String(c)).toString();
}
double nNFCe(const QVariantMap& m, const char* c) {
    return m.value(QLatin1String(c)).toDouble();
}
int iNFCe(const QVariantMap& m, const char* c) {
    return m.value(QLatin1String(c)).toInt();
}

// The stored code has three characters, the origin digit and then the CST, so "060" is looked up
// as "60". A code not in the table gives cst00. tem20 is only ever set, never cleared, so one item
// with CST 20 marks the whole note for the text in infAdFisco.
fiscal::TpcnCSTIcms cstIcmsNFCe(const QString& cst, bool& tem20) {
    static const QList<QPair<QString, fiscal::TpcnCSTIcms>> t = {
        {"00", fiscal::cst00}, {"10", fiscal::cst10}, {"20", fiscal::cst20}, {"30", fiscal::cst30},
        {"40", fiscal::cst40}, {"41", fiscal::cst41}, {"45", fiscal::cst45}, {"50", fiscal::cst50},
        {"51", fiscal::cst51}, {"60", fiscal::cst60}, {"70", fiscal::cst70}, {"80", fiscal::cst80},
        {"81", fiscal::cst81}, {"90", fiscal::cst90}};
    const QString s = cst.mid(1, 2);
    for (const auto& p : t)
        if (p.first == s) {
            if (p.second == fiscal::cst20) tem20 = true;
            return p.second;
        }
    return fiscal::cst00;
}

// Blanks around the code are ignored; a code not in the table goes out as 102.
fiscal::TpcnCSOSNIcms csosnNFCe(const QString& c) {
    static const QList<QPair<QString, fiscal::TpcnCSOSNIcms>> t = {
        {"101", fiscal::csosn102}, {"102", fiscal::csosn102}, {"103", fiscal::csosn103},
        {"201", fiscal::csosn201}, {"202", fiscal::csosn202}, {"203", fiscal::csosn203},
        {"300", fiscal::csosn300}, {"400", fiscal::csosn400}, {"500", fiscal::csosn500},
        {"900", fiscal::csosn900}};
    for (const auto& p : t)
        if (p.first == c.trimmed()) return p.second;
    return fiscal::csosn102;
}

// "01" … "09", "49" and "99"; other codes keep the model's 01.
int cstPisCofinsNFCe(const QString& c) {
    // The position in this list is itself the result, which the caller casts to the PIS and to the
    // COFINS enum: "01" gives 0, "04" gives 3, "49" gives 9. The order here must therefore follow
    // both enums, and a code cannot be added in the middle. "99" is taken from the PIS enum and
    // used for COFINS too.
    static const QStringList t = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "49"};
    const int i = int(t.indexOf(c.trimmed()));
    if (i >= 0) return i;
    if (c.trimmed() == "99") return int(fiscal::pis99);
    return 0;
}

// Every kind gives a form here, unlike the sales list's map below. usaApi matters only for "I",
// where "S" selects the instant payment and anything else its static variant.
fn::TpcnFormaPagamento formaPagamentoNFCe(const QString& tipo, const QString& usaApi) {
    const QString t = tipo.toUpper();
    if (t == "D") return fn::fpDinheiro;
    if (t == "Q") return fn::fpCheque;
    if (t == "C") return fn::fpCartaoCredito;
    if (t == "E") return fn::fpCartaoDebito;
    if (t == "F") return fn::fpCreditoLoja;
    if (t == "R") return fn::fpValeRefeicao;
    if (t == "P") return fn::fpValePresente;
    if (t == "O") return fn::fpValeCombustivel;
    if (t == "A") return fn::fpCartaoCredito; // the card of the TEF terminal
    if (t == "B") return fn::fpBoletoBancario;
    if (t == "I") return usaApi == "S" ? fn::fpPagamentoInstantaneo : fn::fpPagamentoInstantaneoEstatico;
    // T, X, V and N: "other", the form's description naming it
    return fn::fpOutro;
}

// The sales list's map: false for a kind that gives no entry; xPag the fixed description.
bool formaPagamentoListaNFCe(const QString& tipo, const QString& usaApi, fn::TpcnFormaPagamento& forma,
                             QString& xPag) {
    // Differs from the map above in several kinds: "A" is a bank transfer instead of a credit
    // card, "G" is a loyalty programme, and "O" has no entry. The lookup is case-sensitive, so the
    // caller passes the kind in upper case.
    static const QHash<QString, fn::TpcnFormaPagamento> t{
        {"D", fn::fpDinheiro},       {"Q", fn::fpCheque},
        {"C", fn::fpCartaoCredito},  {"E", fn::fpCartaoDebito},
        {"F", fn::fpCreditoLoja},    {"R", fn::fpValeRefeicao},
        {"P", fn::fpValePresente},   {"B", fn::fpBoletoBancario},
        {"A", fn::fpTransfBancario}, {"G", fn::fpProgramaFidelidade},
        {"T", fn::fpOutro},          {"N", fn::fpOutro},
        {"X", fn::fpOutro},          {"V", fn::fpOutro}};
    // Cleared before the kind is looked at, so the form's own description set by the caller does
    // not survive in this mode, even when the function returns false.
    xPag.clear();
    if (tipo == "I") {
        forma = usaApi == "S" ? fn::fpPagamentoInstantaneo : fn::fpPagamentoInstantaneoEstatico;
        return true;
    }
    if (!t.contains(tipo)) return false;
    forma = t.value(tipo);
    if (tipo == "T") xPag = QStringLiteral("CREDITO TROCA MERCADORIA");
    if (tipo == "N" || tipo == "X") xPag = QStringLiteral("OUTROS PAGAMENTOS");
    return true;
}

} // namespace

// Rebuilds the component's document from stored rows only: the note's master and item rows, the
// sale, the company, its sales parameters, the customer and the products. The order matters in
// places: the recipient comes before the items because fuel items copy its state, the items before
// the totals because the relieved ICMS is summed from them, and the totals before the payments
// because the change is worked out against vNF. Nothing is written to the database here.
void TServicoNFCe::PreencheNFCe(fn::TVizeNFe& comp, int master, const QString& tipoEmissao,
                                const QDateTime& agoraDado) {
    data::TConnection& banco = sessao_.Banco();
    fn::TNotasFiscais& notas = comp.NotasFiscais();
    // The component is left with this one note. The clearing is done before anything is read, so a
    // failure further down leaves a partly filled note in the component, and the previous one is
    // gone.
    notas.Clear();
    fn::TNFe& nfe = notas.Add().NFe();
    try {
        // Read once, so the issue time and the contingency time of an offline note are the same
        // instant.
        const QDateTime agora = agoraDado.isValid() ? agoraDado : QDateTime::currentDateTime();
        const QVariantMap m = Master(master);
        if (m.isEmpty()) throw ENFCe(QStringLiteral("Nota não encontrada!"));
        const int empresa = iNFCe(m, "FKEMPRESA");
        // The sale row is needed beside the note's own row: it holds the cash handed over, the
        // sale's customer and the total that the note's total is compared with.
        const QVariantMap venda = data::ExecRow(banco, "SELECT * FROM VENDAS_MASTER WHERE CODIGO = :C",
                                                {{"C", m.value("FK_VENDA")}});
        const QVariantMap e =
            data::ExecRow(banco, "SELECT * FROM EMPRESA WHERE CODIGO = :E", {{"E", empresa}});
        const QVariantMap conf =
            data::ExecRow(banco, "SELECT * FROM VENDAS_PARAMETROS WHERE EMPRESA = :E", {{"E", empresa}});
        const QVariantMap config = data::ExecRow(banco, "SELECT FIRST 1 * FROM CONFIG", {});
        const int crt = iNFCe(e, "CRT");

        fn::TIde& ide = nfe.Ide;
        // The code and the number come from the stored row and are not drawn here, so a note
        // rebuilt for another send keeps both.
        ide.cNF = iNFCe(m, "CNF");
        ide.natOp = QStringLiteral("VENDA");
        ide.indPag = fn::ipVista;
        // 59 is the model of the CF-e SAT and 65 that of the NFC-e; any setting other than "S"
        // gives 65.
        ide.modelo = sNFCe(conf, "TIPO_APLICATIVO") == "S" ? 59 : 65;
        ide.serie = numeroOuZeroNFCe(sNFCe(m, "SERIE"));
        ide.nNF = iNFCe(m, "NUMERO");
        ide.dEmi = agora;
        ide.tpNF = fiscal::tnSaida;
        // An offline note must carry the reason and the start time of the contingency; an online
        // one leaves both unset. Any other text keeps the model's own emission type.
        if (tipoEmissao == "ON") {
            ide.tpEmis = fiscal::teNormal;
        } else if (tipoEmissao == "OFF") {
            ide.tpEmis = fiscal::teOffLine;
            ide.xJust = QStringLiteral("Problema de conexão Internet");
            ide.dhCont = agora;
        }
        // Only 0 is production, and an empty setting reads as 0; every other number is the test
        // environment.
        ide.tpAmb = iNFCe(conf, "AMBIENTE") == 0 ? fiscal::taProducao : fiscal::taHomologacao;
        ide.cUF = iNFCe(e, "ID_UF");
        ide.cMunFG = iNFCe(e, "ID_CIDADE");
        ide.finNFe = fn::fnNormal;
        ide.tpImp = fiscal::tiNFCe;
        ide.indFinal = fn::cfConsumidorFinal;
        ide.indPres = fn::pcPresencial;

        fn::TEmit& emitente = nfe.Emit;
        emitente.CNPJCPF = semPontuacaoNFCe(sNFCe(e, "CNPJ"));
        emitente.IE = semPontuacaoNFCe(sNFCe(e, "IE"));
        emitente.IM = sNFCe(e, "IM");
        emitente.IEST.clear();
        emitente.xNome = sNFCe(e, "RAZAO");
        emitente.xFant = sNFCe(e, "FANTASIA");
        // A CRT outside 1 to 3 leaves the model's default here, while the item and total code
        // below tests the stored number and treats it as a company outside the Simples.
        if (crt == 1) emitente.CRT = fn::crtSimplesNacional;
        if (crt == 2) emitente.CRT = fn::crtSimplesExcessoReceita;
        if (crt == 3) emitente.CRT = fn::crtRegimeNormal;
        emitente.EnderEmit.xLgr = sNFCe(e, "ENDERECO");
        emitente.EnderEmit.nro = sNFCe(e, "NUMERO");
        emitente.EnderEmit.xCpl = sNFCe(e, "COMPLEMENTO");
        emitente.EnderEmit.xBairro = sNFCe(e, "BAIRRO");
        emitente.EnderEmit.cMun = iNFCe(e, "ID_CIDADE");
        emitente.EnderEmit.xMun = sNFCe(e, "CIDADE");
        emitente.EnderEmit.UF = sNFCe(e, "UF");
        bool cepOk = false;
        emitente.EnderEmit.CEP = sNFCe(e, "CEP").toInt(&cepOk);
        if (!cepOk) emitente.EnderEmit.CEP = 0;
        emitente.EnderEmit.cPais = fn::kCodigoPaisBrasil;
        emitente.EnderEmit.xPais = QStringLiteral("BRASIL");
        emitente.EnderEmit.fone = sNFCe(e, "FONE");

        const QVariantMap cli =
            data::ExecRow(banco, "SELECT * FROM PESSOA WHERE CODIGO=:ID", {{"ID", m.value("ID_CLIENTE")}});
        fn::TDest& dest = nfe.Dest;
        const QString cpf = sNFCe(m, "CPF_NOTA");
        // A sale to the default customer has no real address, so the company's city and state
        // stand in and the street is left out. In both branches the document is the one stored on
        // the note, CPF_NOTA, and not the one in the customer's record.
        if (iNFCe(venda, "ID_CLIENTE") == iNFCe(conf, "CLIENTE_PADRAO")) {
            dest.CNPJCPF = documentoDestNFCe(cpf);
            dest.xNome = sNFCe(cli, "RAZAO").trimmed().isEmpty() ? QStringLiteral("CONSUMIDOR FINAL")
                                                                 : sNFCe(cli, "RAZAO");
            dest.EnderDest.cMun = iNFCe(e, "ID_CIDADE");
            dest.EnderDest.xMun = sNFCe(e, "CIDADE");
            dest.EnderDest.UF = sNFCe(e, "UF");
        } else {
            dest.CNPJCPF = documentoDestNFCe(cpf);
            dest.xNome = sNFCe(cli, "RAZAO");
            dest.EnderDest.cMun = iNFCe(cli, "CODMUN");
            dest.EnderDest.xMun = sNFCe(cli, "MUNICIPIO");
            dest.EnderDest.UF = sNFCe(cli, "UF");
            dest.EnderDest.xLgr = sNFCe(cli, "ENDERECO");
            dest.EnderDest.nro = sNFCe(cli, "NUMERO");
            dest.EnderDest.xBairro = sNFCe(cli, "BAIRRO");
            dest.EnderDest.xCpl.clear();
            dest.EnderDest.fone = semPontuacaoNFCe(sNFCe(cli, "FONE1"));
            dest.EnderDest.CEP = numeroOuZeroNFCe(sNFCe(cli, "CEP"));
        }
        dest.EnderDest.cPais = fn::kCodigoPaisBrasil;
        dest.EnderDest.xPais = QStringLiteral("BRASIL");
        dest.ISUF.clear();
        dest.indIEDest = fiscal::inNaoContribuinte;

        core::TServicoConsultas consultas(sessao_);
        double totalDeson = 0;
        bool tem20 = false;
        // FKVENDA of NFCE_DETALHE holds the code of the note's master row, not that of the sale,
        // hence the bound value. The left join keeps an item whose product row is gone.
        const auto itens =
            data::ExecRows(banco,
                           "SELECT ND.*, PRO.DESCRICAO FROM NFCE_DETALHE ND LEFT JOIN PRODUTO PRO ON "
                           "PRO.CODIGO=ND.ID_PRODUTO WHERE ND.FKVENDA=:NFE ORDER BY ND.ITEM",
                           {{"NFE", master}});
        // The product columns of all items are read in one query and looked up by code, instead of
        // one query per item.
        QHash<int, QVariantMap> extras;
        for (const QVariantMap& p :
             data::ExecRows(banco,
                            "SELECT CODIGO, COD_BENEFICIO, ORIGEM, MOTIVO_DESONERACAO, "
                            "COMBUSTIVEL, ANP, GLP, GNN, GNI, PESO_LIQ, DESCRICAO FROM PRODUTO "
                            "WHERE CODIGO IN (SELECT ID_PRODUTO FROM NFCE_DETALHE WHERE "
                            "FKVENDA = :M)",
                            {{"M", master}}))
            extras.insert(iNFCe(p, "CODIGO"), p);
        for (const QVariantMap& it : itens) {
            const int idProduto = iNFCe(it, "ID_PRODUTO");
            // A product the first query did not return is asked for once, and its result is kept
            // even if empty, so a second item of the same product asks nothing.
            if (!extras.contains(idProduto))
                extras.insert(idProduto,
                              data::ExecRow(banco,
                                            "SELECT COD_BENEFICIO, ORIGEM, MOTIVO_DESONERACAO, COMBUSTIVEL, "
                                            "ANP, GLP, GNN, GNI, PESO_LIQ, DESCRICAO FROM PRODUTO WHERE "
                                            "CODIGO=:ID",
                                            {{"ID", idProduto}}));
            // A reference into the hash: it holds for this turn of the loop, as the next insert
            // may move the entries.
            const QVariantMap& pr = extras[idProduto];
            fn::TDetCollectionItem& det = *nfe.Det.New();
            fn::TProd& p = det.Prod;
            p.nItem = iNFCe(it, "ITEM");
            p.cProd = sNFCe(it, "ID_PRODUTO");
            // A product that has a GTIN carries it, whatever the company's setting; the program's own
            // "777" codes and codes that are no GTIN go out as "SEM GTIN", never padded into one.
            const QString barra = sNFCe(it, "COD_BARRA").trimmed();
            // The validators answer with an error text, so an empty answer means the code passed.
            // The numeric test comes first and spares them text with letters.
            p.cEAN = br::EhNumerico(barra) && !barra.startsWith(QLatin1String("777")) &&
                             br::ValidarDocGTIN(barra).isEmpty() && br::ValidarDocPrefixoGTIN(barra).isEmpty()
                         ? barra
                         : QStringLiteral("SEM GTIN");
            p.cEANTrib = p.cEAN;
            p.xProd = sNFCe(it, "DESCRICAO");
            // An NCM shorter than eight characters is replaced, not padded: "2203" goes out as
            // "00000000". A CEST, below, is sent only with exactly seven characters and is
            // otherwise left empty.
            p.NCM = sNFCe(it, "NCM").size() < 8 ? QStringLiteral("00000000") : sNFCe(it, "NCM");
            p.EXTIPI.clear();
            p.CFOP = sNFCe(it, "CFOP");
            p.uCom = sNFCe(it, "UNIDADE");
            p.uTrib = p.uCom;
            p.qCom = nNFCe(it, "QTD");
            p.qTrib = p.qCom;
            p.vProd = q4NFCe(r2MontaNFCe(nNFCe(it, "VALOR_ITEM")));
            // The unit price is derived from the rounded item value and left unrounded, so that
            // quantity times price gives the value back: 10.00 for 3 units gives 3.3333…, while a
            // price cut to 3.33 would give 9.99. A quantity of zero gives a price of 0 instead of
            // a division by zero.
            p.vUnCom = p.qCom != 0 ? r2MontaNFCe(nNFCe(it, "VALOR_ITEM")) / p.qCom : 0;
            p.vUnTrib = p.vUnCom;
            p.vDesc = q4NFCe(nNFCe(it, "VDESCONTO"));
            p.vOutro = q4NFCe(nNFCe(it, "OUTROS"));
            p.vFrete = 0;
            p.vSeg = 0;
            p.CEST = sNFCe(it, "CEST").size() == 7 ? sNFCe(it, "CEST") : QString();
            p.cBenef = sNFCe(pr, "COD_BENEFICIO");
            if (sNFCe(pr, "COMBUSTIVEL") == "S") {
                p.comb.cProdANP = iNFCe(pr, "ANP");
                p.comb.descANP = sNFCe(pr, "DESCRICAO");
                // Needs the recipient's address already filled; for the default customer this is
                // the company's state.
                p.comb.UFcons = dest.EnderDest.UF;
                p.comb.pGLP = nNFCe(pr, "GLP");
                p.comb.pGNn = nNFCe(pr, "GNN");
                p.comb.pGNi = nNFCe(pr, "GNI");
                p.comb.vPart = nNFCe(pr, "PESO_LIQ");
            }

            fn::TImposto& imp = det.Imposto;
            imp.vTotTrib = q4NFCe(nNFCe(it, "TRIB_MUN") + nNFCe(it, "TRIB_IMP") + nNFCe(it, "TRIB_EST") +
                                  nNFCe(it, "TRIB_FED"));
            const QString origem = sNFCe(pr, "ORIGEM").trimmed();
            bool origemOk = false;
            const int o = origem.toInt(&origemOk);
            imp.ICMS.orig = origemOk && o >= 0 && o <= 7 ? static_cast<fiscal::TpcnOrigemMercadoria>(o)
                                                         : fiscal::oeNacional;
            // Only a product with a benefit code gets relieved ICMS. Its rate is the one BuscaIcms
            // gives from the company's state to itself.
            if (!sNFCe(pr, "COD_BENEFICIO").trimmed().isEmpty()) {
                const double r = consultas.BuscaIcms(sNFCe(e, "UF"), sNFCe(e, "UF")) / 100.0;
                const int mot = iNFCe(pr, "MOTIVO_DESONERACAO");
                imp.ICMS.motDesICMS =
                    mot >= 0 && mot <= 13 ? static_cast<fn::TpcnMotivoDesoneracaoICMS>(mot) : fn::mdiOutros;
                const double t = nNFCe(it, "TOTAL");
                // The item's total is taken as the price without the tax, so the tax is added back
                // inside the price: a total of 82.00 at 18% gives 82 / 0.82 * 0.18 = 18.00. A rate
                // of 100% or more would divide by zero or turn negative, and gives 0.
                const double deson = r < 1 ? r2MontaNFCe(t / (1 - r) * r) : 0;
                imp.ICMS.vICMSDeson = q4NFCe(deson);
                // The value already rounded to cents is summed, so the note's total equals the sum
                // of what its items show.
                totalDeson += deson;
            }
            imp.ICMS.modBC = fn::dbiValorOperacao;
            imp.ICMS.modBCST = fn::dbisMargemValorAgregado;
            imp.ICMS.pMVAST = imp.ICMS.pRedBCST = imp.ICMS.vBCST = imp.ICMS.pICMSST = imp.ICMS.vICMSST = 0;
            imp.ICMS.pRedBC = 0;
            // Only CRT 1 is taxed by CSOSN, with base, rate and ICMS at zero; every other regime
            // sends its CST and the stored amounts. The note's vBC and vICMS below follow the same
            // test and must change with it, or the totals would no longer match the items.
            if (crt != 1) {
                imp.ICMS.CST = cstIcmsNFCe(sNFCe(it, "CST"), tem20);
                imp.ICMS.vBC = q4NFCe(nNFCe(it, "BASE_ICMS"));
                imp.ICMS.pICMS = nNFCe(it, "ALIQ_ICMS");
                imp.ICMS.vICMS = q4NFCe(nNFCe(it, "VALOR_ICMS"));
            } else {
                imp.ICMS.CSOSN = csosnNFCe(sNFCe(it, "CSOSN"));
                imp.ICMS.vBC = imp.ICMS.pICMS = imp.ICMS.vICMS = 0;
            }
            imp.PIS.CST = static_cast<fiscal::TpcnCstPis>(cstPisCofinsNFCe(sNFCe(it, "CST_PIS")));
            imp.PIS.vBC = q4NFCe(nNFCe(it, "BASE_PIS_ICMS"));
            imp.PIS.pPIS = nNFCe(it, "ALIQ_PIS_ICMS");
            imp.PIS.vPIS = q4NFCe(nNFCe(it, "VALOR_PIS_ICMS"));
            imp.COFINS.CST = static_cast<fiscal::TpcnCstCofins>(cstPisCofinsNFCe(sNFCe(it, "CST_COFINS")));
            imp.COFINS.vBC = q4NFCe(nNFCe(it, "BASE_COFINS_ICMS"));
            imp.COFINS.pCOFINS = nNFCe(it, "ALIQ_COFINS_ICMS");
            imp.COFINS.vCOFINS = q4NFCe(nNFCe(it, "VALOR_COFINS_ICMS"));
        }

        fn::TICMSTot& t = nfe.Total.ICMSTot;
        // The totals come from the master row, not from adding up the items, so they agree with
        // the items only as far as the stored rows do. The relieved ICMS is the exception: it is
        // the sum made in the loop above.
        t.vTotTrib =
            q4NFCe(nNFCe(m, "TRIB_MUN") + nNFCe(m, "TRIB_IMP") + nNFCe(m, "TRIB_EST") + nNFCe(m, "TRIB_FED"));
        t.vBC = crt == 1 ? 0 : q4NFCe(nNFCe(m, "BASEICMS"));
        t.vICMS = crt == 1 ? 0 : q4NFCe(nNFCe(m, "TOTALICMS"));
        t.vBCST = t.vST = t.vFrete = t.vSeg = t.vII = t.vIPI = 0;
        t.vICMSDeson = q4NFCe(totalDeson);
        t.vProd = q4NFCe(nNFCe(m, "SUBTOTAL"));
        t.vDesc = q4NFCe(nNFCe(m, "DESCONTO"));
        t.vOutro = q4NFCe(nNFCe(m, "OUTROS"));
        t.vPIS = q4NFCe(nNFCe(m, "TOTALICMSPIS"));
        t.vCOFINS = q4NFCe(nNFCe(m, "TOTALICMSCOFINS"));
        t.vNF = q4NFCe(nNFCe(m, "TOTAL"));
        nfe.Transp.modFrete = fn::mfSemFrete;

        // payment entries per form when the note carries the whole sale; else one cash entry
        const double troco = nNFCe(m, "TROCO");
        // Compared in whole cents, so binary noise in the doubles does not make equal totals
        // differ. When the note covers only part of the sale, the sale's payments would not add up
        // to it, and the single cash entry further down is used.
        if (br::Centavos(nNFCe(m, "TOTAL")) == br::Centavos(nNFCe(venda, "TOTAL"))) {
            const auto formas = data::ExecRows(
                banco,
                "select fpg.descricao, fpg.tipo, fpg.usa_api, sum(vfpg.valor) as valor from vendas_fpg vfpg "
                "left "
                "join forma_pagamento fpg on fpg.codigo=vfpg.id_forma where vfpg.vendas_master=:CODIGO and "
                "vfpg.valor>0 group by 1,2,3",
                {{"CODIGO", m.value("FK_VENDA")}});
            // Set by the first cash line. Two cash forms of 20.00 and 30.00 give one entry,
            // because that entry takes the sale's whole DINHEIRO; a second one would count the
            // cash twice.
            bool dinheiro = false;
            for (const QVariantMap& f : formas) {
                if (nNFCe(f, "VALOR") <= 0) continue;
                const QString tipo = sNFCe(f, "TIPO").toUpper();
                // the cash handed over is the sale's one DINHEIRO, whatever the cash forms
                if (tipo == "D" && std::exchange(dinheiro, true)) continue;
                fn::TpcnFormaPagamento forma = formaPagamentoNFCe(tipo, sNFCe(f, "USA_API"));
                QString xPag = sNFCe(f, "DESCRICAO").left(60);
                // In the list's mode its map replaces both the form and the description chosen
                // above, and a kind it does not know is dropped from the note. If every line is
                // dropped, the cash entry below still gives the note a payment.
                if (opcoes_.PagamentosDaLista &&
                    !formaPagamentoListaNFCe(tipo, sNFCe(f, "USA_API"), forma, xPag))
                    continue;
                fn::TpagCollectionItem* pag = nfe.pag.New();
                pag->tPag = forma;
                pag->vPag = q4NFCe(nNFCe(f, "VALOR"));
                if (tipo == "D") {
                    // Cash goes out as handed over, with the change beside it: 50.00 given for a
                    // sale of 47.00 is a payment of 50.00 and a vTroco of 3.00.
                    pag->vPag = q4NFCe(nNFCe(venda, "DINHEIRO"));
                    if (troco > 0) nfe.pag.vTroco = q4NFCe(troco);
                }
                // Cards are declared as not integrated with the till. "A" counts as a card only
                // outside the list's mode, since the list's map makes it a bank transfer.
                if (tipo == "C" || tipo == "E" || (tipo == "A" && !opcoes_.PagamentosDaLista))
                    pag->tpIntegra = fiscal::tiPagNaoIntegrado;
                if (pag->tPag == fn::fpOutro) pag->xPag = xPag;
            }
            // a voucher or agreement line above what is due gives change too: without it the
            // authority refuses payments above the note's total
            double pago = 0;
            for (int i = 0; i < nfe.pag.Count(); ++i)
                pago += nfe.pag[i].vPag;
            // Change already set by the cash line is kept. Otherwise the excess becomes the
            // change: a voucher of 50.00 on a note of 47.30 gives 2.70.
            if (nfe.pag.vTroco <= 0 && br::Centavos(pago) > br::Centavos(t.vNF))
                nfe.pag.vTroco = q4NFCe(r2MontaNFCe(pago - t.vNF));
        }
        if (nfe.pag.Count() == 0) {
            fn::TpagCollectionItem* pag = nfe.pag.New();
            pag->tPag = fn::fpDinheiro;
            pag->vPag = q4NFCe(nNFCe(m, "TOTAL"));
            if (troco > 0) nfe.pag.vTroco = q4NFCe(troco);
        }

        nfe.InfAdic.infCpl = sNFCe(m, "OBSERVACOES") + QStringLiteral("\r\n") + sNFCe(e, "OBSNFCE");
        // tem20 can be set only for companies that send a CST, so a CRT 1 note never carries this
        // text.
        nfe.InfAdic.infAdFisco = tem20
                                     ? QStringLiteral("Credito presumido na base de calculo do icms 77,5% de "
                                                      "acordo com a resolução nº004 de 17 de janeiro de 2017")
                                     : QString();
        // The technical contact is read from the CONFIG row, not from the company; the company's
        // row only decides whether it is sent.
        if (sNFCe(e, "RESPONSAVEL_TECNICO") == "S") {
            nfe.infRespTec.CNPJ = semPontuacaoNFCe(sNFCe(config, "CNPJ"));
            nfe.infRespTec.xContato = sNFCe(config, "CONTATO");
            nfe.infRespTec.email = sNFCe(config, "EMAIL_SUPORTE");
            nfe.infRespTec.fone = semPontuacaoNFCe(sNFCe(config, "FONE1"));
            nfe.infRespTec.hashCSRT.clear();
        }
        // Comes last, once every group of the document is filled.
        notas.GerarNFe();
    } catch (const Exception& ex) {
        // Database and component errors reach the caller as ENFCe, with "Erro:" before the
        // original text, so one handler is enough for a note that could not be built.
        throw ENFCe(QStringLiteral("Erro:") + ex.Message());
    } catch (const std::exception& ex) {
        throw ENFCe(QStringLiteral("Erro:") + QString::fromUtf8(ex.what()));
    }
}

} // namespace qelt::pos
