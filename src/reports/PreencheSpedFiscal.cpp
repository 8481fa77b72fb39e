/*
 * Turns one run's staged rows into blocks 0, C, E, H and 1 of the EFD ICMS/IPI. PreencheSpedFiscal
 * builds a TPreenche, which reads the settings and the tax regime once, and calls its block
 * methods in the file's order. Blocks 0 and C lean on the templates of PreencheSped.h, while block
 * E sums the staged C190 rows afresh rather than the registers block C created. Missing required
 * fields throw and stop the run; an entry in `erros` or `avisos` only tells the user something and
 * lets the filling go on.
 */
#include "reports/PreencheSpedFiscal.h"

#include "platform/brasil/Arredondamento.h"
#include "platform/brasil/Dinheiro.h"
#include "platform/brasil/UF.h"
#include "reports/EstagioSped.h"
#include "reports/PreencheSped.h"
#include "sped/SpedFiscal.h"

#include <map>

namespace qelt::reports {

// named, not anonymous: the using-directive stays out of the other file of the build unit
namespace spf {

using namespace sped;
using namespace preenche;

// Names are unaccented, addresses and bar codes trimmed, and only entries list their C170 items.
const TDiferencas kDiferencas{true, false};

// Keeps references to the writer, the request and both message lists, which must outlive it. Build
// it once the staging is complete, as the units are loaded on construction.
class TPreenche {
public:
    TPreenche(TVizeSPEDFiscal& sped, const core::TSessao& sessao, int codSped, const TPedidoSped& pedido,
              QStringList& erros, QStringList& avisos)
        : sped_(sped), banco_(sessao.Banco()), empresa_(sessao.Empresa), codSped_(codSped), pedido_(pedido),
          erros_(erros), avisos_(avisos), estagio_(banco_, codSped) {
        config_ = estagio_.Configuracao(empresa_);
        simples_ = RegimeSimples(T(estagio_.Empresa(empresa_), "CRT"));
    }

    // Fills the block in full even for a run without movement, so the company's IE and trade name
    // and the accountant's name and e-mail are required in every run. Exige throws on the first
    // one that is blank, with the registers created so far left in the writer.
    void Bloco0() {
        const QVariantMap e = estagio_.Empresa(empresa_);
        TBloco_0& b = *sped_.Bloco_0();
        TRegistro0000* r = b.Registro0000New();
        bool posterior = false;
        r->COD_VER =
            static_cast<TVizeVersaoLeiauteSPEDFiscal>(VersaoLeiauteFiscal(pedido_.Inicio, &posterior));
        // A period past the last known layout is not refused: the file takes the version returned
        // and the user is told. The enumeration counts from 0 and the printed version from 1, so a
        // value of 16 shows as "017".
        if (posterior)
            avisos_ << QStringLiteral("O período começa depois da última versão de leiaute conhecida; "
                                      "o arquivo usa a versão %1.")
                           .arg(static_cast<int>(r->COD_VER) + 1, 3, 10, QLatin1Char('0'));
        r->COD_FIN = pedido_.Substituto ? raSubstituto : raOriginal;
        r->NOME = T(e, "RAZAO");
        r->UF = T(e, "UF");
        r->IM = T(e, "IM");
        r->CNPJ = Limpo(T(e, "CNPJ"));
        const QString empresa = QStringLiteral("o cadastro da empresa %1").arg(T(e, "CODIGO"));
        // Checked as stored, before Limpo strips the punctuation; the message names the company
        // record to be corrected.
        Exige(T(e, "IE"), "0000", "IE", empresa);
        r->IE = Limpo(T(e, "IE"));
        r->COD_MUN = e.value("ID_CIDADE").toInt();
        // An empty or unknown profile counts as A.
        const QString perfil = T(config_, "IND_PERFIL");
        if (perfil == QLatin1String("B"))
            r->IND_PERFIL = pfPerfilB;
        else if (perfil == QLatin1String("C"))
            r->IND_PERFIL = pfPerfilC;
        else
            r->IND_PERFIL = pfPerfilA;
        r->IND_ATIV = industrial() ? atIndustrial : atOutros;
        b.Registro0001New()->IND_MOV = imComDados;
        TRegistro0005* r5 = b.Registro0005New();
        Exige(T(e, "FANTASIA"), "0005", "FANTASIA", empresa);
        r5->FANTASIA = T(e, "FANTASIA");
        r5->CEP = Limpo(T(e, "CEP"));
        r5->ENDERECO = T(e, "ENDERECO");
        r5->NUM = T(e, "NUMERO");
        r5->COMPL = T(e, "COMPLEMENTO");
        r5->BAIRRO = T(e, "BAIRRO");
        r5->FONE = Limpo(T(e, "FONE"));
        r5->EMAIL = T(e, "EMAIL");
        Contador0100(*b.Registro0100New(), estagio_.Contador(pedido_.Contador, empresa_));
        Cadastros(b, estagio_, kDiferencas);
    }

    // Writes the documents with their C190 totals and, for entries, their items. The totals come
    // from a second query read alongside the documents, so nothing is queried per document.
    void BlocoC() {
        TBloco_C& b = *sped_.Bloco_C();
        if (pedido_.SemMovimento) {
            b.RegistroC001New()->IND_MOV = imSemDados;
            return;
        }
        b.RegistroC001New()->IND_MOV = imComDados;
        // cancelled and denied documents have no staged totals
        data::TFilhosEmOrdem totais = estagio_.EmOrdem(
            "SELECT G.* FROM SPED_C190 G JOIN SPED_C100 D ON D.CODIGO = G.FK_C100 WHERE D.FK_SPED = :S "
            "AND D.COD_MOD IN ('55', '65') ORDER BY D.IND_OPER, D.NUM_DOC, D.CODIGO, G.CST_ICMS, G.CFOP, "
            "G.ALIQ_ICMS",
            "FK_C100");
        Documentos(
            b, estagio_, kDiferencas,
            [&](TRegistroC100& c, const TLeitura& d) {
                if (!SemValores(d)) {
                    c.IND_PGTO = IndPgto(d, tpOutros);
                    c.IND_FRT = IndFrt<TVizeIndFrt>(d);
                }
                // Asked for every document, cancelled ones included, which keeps the reading in
                // step with the documents; those simply have no rows.
                for (const QVariantMap& g : totais.Filhos(d.value("CODIGO"))) {
                    TRegistroC190* r = b.RegistroC190New();
                    r->CST_ICMS = T(g, "CST_ICMS");
                    r->CFOP = T(g, "CFOP");
                    r->ALIQ_ICMS = N(g, "ALIQ_ICMS");
                    r->VL_OPR = N(g, "VL_OPR");
                    r->VL_BC_ICMS = N(g, "VL_BC_ICMS");
                    r->VL_ICMS = N(g, "VL_ICMS");
                    r->VL_BC_ICMS_ST = N(g, "VL_BC_ICMS_ST");
                    r->VL_ICMS_ST = N(g, "VL_ICMS_ST");
                    r->VL_RED_BC = N(g, "VL_RED_BC");
                    r->VL_IPI = N(g, "VL_IPI");
                }
            },
            [](TRegistroC170& r, const TLeitura& i) {
                r.CST_ICMS = T(i, "CST_ICMS");
                r.IND_APUR = iaNenhum;
                // the staging gives entries their entry code; 00 only to an IPI taxpayer
                static const QStringList ipiValidos{"00", "01", "02", "03", "04", "05", "49"};
                // Only entries reach this point, since kDiferencas lists no items of exits. An
                // empty, unlisted or exit code is written as "49", so "99" becomes "49".
                r.CST_IPI = ipiValidos.contains(T(i, "CST_IPI")) ? T(i, "CST_IPI") : QStringLiteral("49");
                r.CST_PIS = T(i, "CST_PIS");
                r.CST_COFINS = T(i, "CST_COFINS");
                r.VL_ABAT_NT = 0;
            });
        // Comes after Documentos has walked the last document, when no more totals will be asked
        // for.
        totais.Fim();
    }

    // Opens the ICMS period with its E110, then one E200 per state with ST, then the IPI period
    // for industrial companies. It does not look at SemMovimento: with no staged totals, Apuracao
    // writes zeros and ApuracaoSt creates nothing.
    void BlocoE() {
        TBloco_E& b = *sped_.Bloco_E();
        b.RegistroE001New()->IND_MOV = imComDados;
        TRegistroE100* e100 = b.RegistroE100New();
        e100->DT_INI = pedido_.Inicio;
        e100->DT_FIN = pedido_.Fim;
        Apuracao(*b.RegistroE110New());
        ApuracaoSt(b);
        // The IPI period is only for a company whose IND_ATIV setting is "I", the same test that
        // sets the activity in 0000.
        if (!industrial()) return;
        TRegistroE500* e500 = b.RegistroE500New();
        e500->IND_APUR = iaMensal;
        e500->DT_INI = pedido_.Inicio;
        e500->DT_FIN = pedido_.Fim;
        b.RegistroE520New();
    }

    // Leaves the block untouched unless the request asks for the inventory and the run has a
    // staged SPED_H005 row. The H010 items hang on that row's CODIGO, not on the run's code.
    void BlocoH() {
        if (!pedido_.Inventario) return;
        const QVariantMap h = data::ExecRow(
            banco_, QStringLiteral("SELECT * FROM SPED_H005 WHERE FK_SPED = :S ORDER BY CODIGO"),
            {{"S", codSped_}});
        if (h.isEmpty()) return;
        TBloco_H& b = *sped_.Bloco_H();
        b.RegistroH001New()->IND_MOV = imComDados;
        TRegistroH005* r5 = b.RegistroH005New();
        r5->DT_INV = h.value("DT_INV").toDate();
        r5->VL_INV = N(h, "VL_INV");
        for (const QVariantMap& i : data::ExecRows(
                 banco_, QStringLiteral("SELECT * FROM SPED_H010 WHERE FK_H005 = :H ORDER BY CODIGO"),
                 {{"H", h.value("CODIGO")}})) {
            TRegistroH010* r = b.RegistroH010New();
            r->COD_ITEM = T(i, "FK_PRODUTO"); // the plain code 0200 lists
            // The staged row holds the unit's key; Unidade turns it into the text that 0190 lists,
            // or an empty string when the key matches no unit of the run.
            r->UNID = estagio_.Unidade(i.value("FK_UNIDADE"));
            r->QTD = N(i, "QTD");
            r->VL_UNIT = N(i, "VL_UNIT");
            r->VL_ITEM = N(i, "VL_ITEM");
            r->COD_CTA = T(i, "COD_CTA");
            r->IND_PROP = piInformante;
        }
    }

    void Bloco1() {
        TBloco_1& b = *sped_.Bloco_1();
        b.Registro1001New()->IND_MOV = imComDados;
        TRegistro1010* r = b.Registro1010New();
        // An indicator with no setting is answered "N", so a company without settings still gets a
        // complete 1010.
        auto sn = [this](const char* c) {
            const QString v = T(config_, c);
            return v.isEmpty() ? QStringLiteral("N") : v;
        };
        r->IND_EXP = sn("IND_EXP");
        r->IND_CCRF = sn("IND_CCRF");
        r->IND_COMB = sn("IND_COMB");
        r->IND_USINA = sn("IND_USINA");
        r->IND_VA = sn("IND_VA");
        r->IND_EE = sn("IND_EE");
        r->IND_CART = sn("IND_CART");
        r->IND_FORM = sn("IND_FORM");
        r->IND_AER = sn("IND_AER");
        // These four have no setting behind them and are answered "N" for every company.
        r->IND_GIAF1 = r->IND_GIAF3 = r->IND_GIAF4 = r->IND_REST_RESSARC_COMPL_ICMS = QStringLiteral("N");
    }

private:
    // The period's own-operations ICMS from the C190 lines written: entries' ICMS is the
    // credit (CFOP 1, 2, 3), exits' the debit (5, 6, 7); the transfers of a debit balance
    // (1605 received, 5605 sent) count on the other side.
    void Apuracao(TRegistroE110& r) {
        double debitos = 0, creditos = 0;
        for (const QVariantMap& g : data::ExecRows(
                 banco_,
                 QStringLiteral("SELECT G.CFOP, G.VL_ICMS FROM SPED_C190 G JOIN SPED_C100 D ON D.CODIGO = "
                                "G.FK_C100 WHERE D.FK_SPED = :S AND D.COD_MOD IN ('55', '65') AND "
                                "D.COD_SIT NOT IN ('01', '07')"),
                 {{"S", codSped_}})) {
            const QString cfop = T(g, "CFOP");
            // Each line is rounded to cents before it is added, so the totals match the lines as
            // shown: two lines of 0.125 count 0.13 each and give 0.26, where rounding only the sum
            // would give 0.25.
            const double icms = br::ArredondarMeioAcima(N(g, "VL_ICMS"), 2);
            // An empty CFOP gives a null character that falls in neither range, so the line counts
            // on neither side; the test also avoids indexing an empty string.
            const QChar grupo = cfop.isEmpty() ? QChar() : cfop[0];
            // The two transfers are taken out of their own range and added to the other: 1605
            // begins with 1 but is a debit, 5605 begins with 5 but is a credit.
            const bool entrada = (grupo >= u'1' && grupo <= u'3' && cfop != QLatin1String("1605")) ||
                                 cfop == QLatin1String("5605");
            const bool saida = (grupo >= u'5' && grupo <= u'7' && cfop != QLatin1String("5605")) ||
                               cfop == QLatin1String("1605");
            if (entrada) creditos += icms;
            if (saida) debitos += icms;
        }
        // a Simples shop takes no ICMS credit (LC 123/2006, art. 23): the entries' ICMS stays out
        if (simples_ && creditos > 0) {
            // The notice is composed before creditos is cleared, because it quotes the amount left
            // out. The C170 and C190 lines keep their ICMS; only the E110 credit becomes zero.
            avisos_ << QStringLiteral(
                           "A empresa é optante pelo Simples Nacional, que não apropria crédito de "
                           "ICMS (LC 123/2006, art. 23): o ICMS das entradas (%1) não entra nos "
                           "créditos do registro E110.")
                           .arg(br::FormataReais(br::ArredondarMeioAcima(creditos, 2)));
            creditos = 0;
        }
        r.VL_TOT_DEBITOS = br::ArredondarMeioAcima(debitos, 2);
        r.VL_TOT_CREDITOS = br::ArredondarMeioAcima(creditos, 2);
        // Rounded again because subtracting doubles can leave a residue: 0.30 - 0.10 comes out
        // slightly under 0.20.
        const double saldo = br::ArredondarMeioAcima(r.VL_TOT_DEBITOS - r.VL_TOT_CREDITOS, 2);
        // The balance lands on one side only. Debits of 1,000 and credits of 1,200 give -200:
        // nothing assessed or payable, and 200 to carry forward. With the amounts swapped, 200 is
        // assessed and payable and nothing is carried.
        r.VL_SLD_APURADO = saldo > 0 ? saldo : 0;
        r.VL_SLD_CREDOR_TRANSPORTAR = saldo < 0 ? -saldo : 0;
        r.VL_ICMS_RECOLHER = r.VL_SLD_APURADO;
        // Goes to `erros` because the user has to complete E116, but the file is still filled to
        // the end.
        if (r.VL_ICMS_RECOLHER > 0)
            erros_ << QStringLiteral("O período apura ICMS a recolher de %1; o registro E116 (código de "
                                     "receita e vencimento da obrigação) não é gerado: informe-o no "
                                     "programa validador antes de transmitir.")
                          .arg(br::FormataReais(r.VL_ICMS_RECOLHER));
    }

    // The ST the shop retained as substitute, per state where it is due (Guia Prático, E200/E210):
    // its exits' ST (CFOP 5, 6) is the retention, the ST of its sales returned (x201, x202, x410,
    // x411) the returns' credit; the state is the participant's (the shop's own for a consumer
    // without one). What is left to pay goes to E250: 002 for the shop's state, 999 for another.
    void ApuracaoSt(TBloco_E& b) {
        struct TSt {
            double retencao = 0, devolucao = 0;
        };
        // The map orders the states by abbreviation, which fixes the order of the E200 registers.
        // An entry appears on the first line that counts for a state, starting from zeros, so a
        // state with no retention or return gets no E200.
        std::map<QString, TSt> porUf;
        const QString ufEmpresa = T(estagio_.Empresa(empresa_), "UF");
        static const QStringList devolucoes{"201", "202", "410", "411"};
        // The LEFT JOIN keeps documents that have no staged participant: their COD_MUN comes back
        // null and the company's own state is used. The match is by run as well as by code, since
        // each run stages its own participants.
        for (const QVariantMap& g : data::ExecRows(
                 banco_,
                 QStringLiteral(
                     "SELECT G.CFOP, G.VL_ICMS_ST, P.COD_MUN FROM SPED_C190 G JOIN SPED_C100 D ON "
                     "D.CODIGO = G.FK_C100 LEFT JOIN SPED_PARTICIPANTES P ON P.FK_SPED = D.FK_SPED "
                     "AND P.COD_PART = D.FK_PARTICIPANTES WHERE D.FK_SPED = :S AND D.COD_MOD IN "
                     "('55', '65') AND D.COD_SIT NOT IN ('01', '07') AND G.VL_ICMS_ST > 0"),
                 {{"S", codSped_}})) {
            const QString cfop = T(g, "CFOP");
            // The first two digits of the seven-digit IBGE municipality code are the state:
            // 3550308 / 100000 = 35, which is SP.
            const QString uf =
                g.value("COD_MUN").isNull() ? ufEmpresa : br::SiglaUF(g.value("COD_MUN").toInt() / 100000);
            const double st = br::ArredondarMeioAcima(N(g, "VL_ICMS_ST"), 2);
            if (cfop.startsWith(u'5') || cfop.startsWith(u'6'))
                porUf[uf].retencao += st;
            else if ((cfop.startsWith(u'1') || cfop.startsWith(u'2')) && devolucoes.contains(cfop.mid(1)))
                porUf[uf].devolucao += st;
        }
        for (const auto& [uf, st] : porUf) {
            TRegistroE200* e200 = b.RegistroE200New();
            e200->UF = uf;
            e200->DT_INI = pedido_.Inicio;
            e200->DT_FIN = pedido_.Fim;
            TRegistroE210& r = *b.RegistroE210New();
            r.IND_MOV_ST = mstComOperacaoST;
            r.VL_RETENCAO_ST = br::ArredondarMeioAcima(st.retencao, 2);
            r.VL_DEVOL_ST = br::ArredondarMeioAcima(st.devolucao, 2);
            // Retention of 500 and returns of 80 leave 420 to pay, repeated in E250. Returns of
            // 600 would leave -100: nothing to pay and 100 carried as credit.
            const double saldo = br::ArredondarMeioAcima(r.VL_RETENCAO_ST - r.VL_DEVOL_ST, 2);
            r.VL_SLD_DEV_ANT_ST = saldo > 0 ? saldo : 0;
            r.VL_ICMS_RECOL_ST = r.VL_SLD_DEV_ANT_ST;
            r.VL_SLD_CRED_ST_TRANSPORTAR = saldo < 0 ? -saldo : 0;
            // A state with a zero or credit balance keeps its E200 and E210 but has no obligation
            // to list.
            if (r.VL_ICMS_RECOL_ST <= 0) continue;
            TRegistroE250* o = b.RegistroE250New();
            o->COD_OR = uf == ufEmpresa ? QStringLiteral("002") : QStringLiteral("999");
            o->VL_OR = r.VL_ICMS_RECOL_ST;
            o->MES_REF = pedido_.Inicio.toString(QStringLiteral("MMyyyy"));
            o->IND_PROC = opNenhum; // no process behind it
            // the due date and the state's revenue code are the accountant's, as in E116
            erros_ << QStringLiteral("O período apura ICMS-ST a recolher de %1 para %2; informe o "
                                     "vencimento e o código de receita do registro E250 no programa "
                                     "validador antes de transmitir.")
                          .arg(br::FormataReais(r.VL_ICMS_RECOL_ST), uf);
        }
    }

    // Decided by the setting alone; a company without settings counts as not industrial.
    bool industrial() const { return T(config_, "IND_ATIV") == QLatin1String("I"); }

    TVizeSPEDFiscal& sped_;
    data::TConnection& banco_;
    int empresa_;
    int codSped_;
    const TPedidoSped& pedido_;
    QStringList& erros_;
    QStringList& avisos_;
    TEstagio estagio_;
    QVariantMap config_;
    bool simples_ = false;
};

} // namespace spf

// Only creates and fills registers: the writer's period and the start of its generation are not
// touched here. An exception from Bloco0 leaves the later blocks unfilled.
void PreencheSpedFiscal(sped::TVizeSPEDFiscal& sped, const core::TSessao& sessao, int codSped,
                        const TPedidoSped& pedido, QStringList& erros, QStringList& avisos) {
    spf::TPreenche p(sped, sessao, codSped, pedido, erros, avisos);
    p.Bloco0();
    p.BlocoC();
    p.BlocoE();
    p.BlocoH();
    p.Bloco1();
}

} // namespace qelt::reports
