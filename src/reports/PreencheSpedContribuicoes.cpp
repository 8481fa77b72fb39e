/*
 * Turns one run's staged rows into blocks 0 and C of the EFD Contribuições.
 * PreencheSpedContribuicoes sets the period, starts the writer's generation and then runs Bloco0
 * and BlocoC on one TPreencheSpc, whose constructor has already read the company row, its SPED
 * settings and its tax regime. Registers filled as in the EFD ICMS/IPI go through the templates of
 * PreencheSped.h; the code here adds enumeration values, usually found by a code's position in a
 * list. A run without movement ends each block right after its opening register.
 */
#include "reports/PreencheSpedContribuicoes.h"

#include "reports/EstagioSped.h"
#include "reports/PreencheSped.h"
#include "sped/contribuicoes/SpedPisCofins.h"

namespace qelt::reports {

// named, not anonymous: the using-directive stays out of the other file of the build unit
namespace spc {

using namespace sped::contribuicoes;
using namespace preenche;

// Names, addresses and bar codes go out as staged, and exits list their C170 items just as entries
// do.
const TDiferencas kDiferencasSpc{false, true};

// The position of `codigo` in `codigos`, or -1.
int Posicao(const QString& codigo, std::initializer_list<const char*> codigos) {
    int i = 0;
    for (const char* c : codigos) {
        // The match is exact, so codes must arrive trimmed: "2" in {"1", "2", "3"} gives 1, while
        // "02" gives -1.
        if (codigo == QLatin1String(c)) return i;
        ++i;
    }
    return -1;
}

// The number is computed, so the list below must keep the enumeration's order. "110" has origin 1
// and situation "10" at position 1: 1 + 1 * 11 + 1 = 13; "000" gives 1 and "890" gives 99. A code
// of another length, an origin of 9 or an unlisted situation falls back to sticmsNenhum.
TVizeCstIcms CstIcms(const QString& cst) {
    // origin digit 0 to 8, then the situation; eleven situations per origin after "none"
    if (cst.size() != 3 || cst[0] < u'0' || cst[0] > u'8') return sticmsNenhum;
    const int situacao =
        Posicao(cst.mid(1), {"00", "10", "20", "30", "40", "41", "50", "51", "60", "70", "90"});
    if (situacao < 0) return sticmsNenhum;
    return static_cast<TVizeCstIcms>(1 + (cst[0].unicode() - u'0') * 11 + situacao);
}

// Empty and unknown part ways: an empty code has its own value, an unlisted one becomes
// stipiEntradaRecuperacaoCredito. Otherwise the position is the value, so "49" gives 6 and "99"
// gives 13.
TVizeCstIpi CstIpi(const QString& cst) {
    if (cst.isEmpty()) return stipiVazio;
    const int i =
        Posicao(cst, {"00", "01", "02", "03", "04", "05", "49", "50", "51", "52", "53", "54", "55", "99"});
    return i < 0 ? stipiEntradaRecuperacaoCredito : static_cast<TVizeCstIpi>(i);
}

// The 33 PIS/COFINS situations in the order both enumerations declare them.
int CstPisCofins(const QString& cst) {
    // The codes have gaps but the positions do not: "09" gives 8, "49" gives 9 and "99" gives 32.
    // An empty or unlisted code gives 0, the position of "01".
    const int i = Posicao(cst, {"01", "02", "03", "04", "05", "06", "07", "08", "09", "49", "50",
                                "51", "52", "53", "54", "55", "56", "60", "61", "62", "63", "64",
                                "65", "66", "67", "70", "71", "72", "73", "74", "75", "98", "99"});
    return i < 0 ? 0 : i;
}

// Holds references to the writer, the request and the notice list, so all three must outlive it.
// Build it after the staging is done: estagio_ loads the units on construction and does not read
// them again.
class TPreencheSpc {
public:
    TPreencheSpc(TVizeSPEDPisCofins& sped, const core::TSessao& sessao, int codSped,
                 const TPedidoSped& pedido, QStringList& avisos)
        : sped_(sped), empresa_(sessao.Empresa), pedido_(pedido), avisos_(avisos),
          estagio_(sessao.Banco(), codSped) {
        config_ = estagio_.Configuracao(empresa_);
        empresaRow_ = estagio_.Empresa(empresa_);
        simples_ = RegimeSimples(T(empresaRow_, "CRT"));
        // Raised on construction, so a run without movement carries the notice too.
        if (simples_)
            avisos_ << QStringLiteral(
                "A empresa é optante pelo Simples Nacional, dispensada da EFD-Contribuições nos períodos "
                "do regime; o arquivo foi gerado no regime cumulativo, sem créditos de PIS e COFINS.");
    }

    void Bloco0() {
        const QVariantMap& e = empresaRow_;
        TBloco_0& b = *sped_.Bloco_0();
        TRegistro0000* r = b.Registro0000New();
        r->COD_VER =
            static_cast<TVizeVersaoLeiauteSPEDContribuicoes>(VersaoLeiauteContribuicoes(pedido_.Inicio));
        r->TIPO_ESCRIT = pedido_.Substituto ? tpEscrRetificadora : tpEscrOriginal;
        // The earlier file's receipt number goes only with a rectifying file.
        if (pedido_.Substituto) r->NUM_REC_ANTERIOR = pedido_.Recibo.trimmed();
        // the register's initial value declares an opening ("0"); a plain month has no special situation
        r->IND_SIT_ESP = indNenhum;
        r->DT_INI = pedido_.Inicio;
        r->DT_FIN = pedido_.Fim;
        r->NOME = T(e, "RAZAO");
        r->UF = T(e, "UF");
        r->COD_MUN = e.value("ID_CIDADE").toInt();
        r->CNPJ = Limpo(T(e, "CNPJ"));
        r->IND_NAT_PJ = indNatPJSocEmpresariaGeral;
        // "I", "P" and "C" take the values 0 to 2 by position, while "O" is set by name. With any
        // other setting the writer's initial value stays.
        const int ativ = Posicao(T(config_, "IND_ATIV"), {"I", "P", "C"});
        if (ativ >= 0)
            r->IND_ATIV = static_cast<TVizeIndAtiv>(ativ);
        else if (T(config_, "IND_ATIV") == QLatin1String("O"))
            r->IND_ATIV = indAtivoOutros;
        // Without movement the block needs no accountant, so Contador0100 and its required-field
        // checks are not reached.
        if (pedido_.SemMovimento) {
            b.Registro0001New()->IND_MOV = imSemDados;
            return;
        }
        b.Registro0001New()->IND_MOV = imComDados;
        Contador0100(*b.Registro0100New(), estagio_.Contador(pedido_.Contador, empresa_));

        TRegistro0110* r110 = b.Registro0110New();
        // a Simples shop takes no non-cumulative credit, whatever the settings say
        const QString incidencia = simples_ ? QStringLiteral("2") : T(config_, "COD_INC_TRIB");
        // Settings count from 1 and the enumeration from 0: "3" gives 2. An unlisted setting
        // leaves the field as the writer created it.
        if (const int i = Posicao(incidencia, {"1", "2", "3"}); i >= 0)
            r110->COD_INC_TRIB = static_cast<TVizeCodIncTrib>(i);
        if (const int i = Posicao(T(config_, "IND_APRO_CRED"), {"1", "2"}); i >= 0 && !simples_)
            r110->IND_APRO_CRED = static_cast<TVizeIndAproCred>(i);
        if (const int i = Posicao(T(config_, "COD_TIPO_CONT"), {"1", "2"}); i >= 0)
            r110->COD_TIPO_CONT = static_cast<TVizeCodTipoCont>(i);
        // A valid setting wins even for a Simples company; the regime only supplies the value when
        // none is set.
        if (const int i = Posicao(T(config_, "IND_REG_CUM"), {"1", "2", "9"}); i >= 0)
            r110->IND_REG_CUM = static_cast<TVizeIndRegCum>(i);
        else if (simples_)
            r110->IND_REG_CUM = codRegimeCompetEscritDetalhada; // the documents are listed one by one

        // In this layout 0150, 0190 and 0200 belong to the establishment of 0140, so it is opened
        // before Cadastros adds them.
        TRegistro0140* r140 = b.Registro0140New();
        r140->COD_EST = T(e, "CODIGO");
        r140->NOME = T(e, "RAZAO");
        r140->UF = T(e, "UF");
        r140->COD_MUN = e.value("ID_CIDADE").toInt();
        r140->IM = T(e, "IM");
        r140->CNPJ = Limpo(T(e, "CNPJ"));
        r140->IE = Limpo(T(e, "IE"));
        Cadastros(b, estagio_, kDiferencasSpc);

        // One account stands for the whole company; its code "01" must stay equal to the COD_CTA
        // that BlocoC writes on each item.
        TRegistro0500* r500 = b.Registro0500New();
        r500->DT_ALT = pedido_.Inicio;
        r500->COD_NAT_CC = ncgAtivo;
        r500->IND_CTA = indCTASintetica;
        r500->NIVEL = QStringLiteral("0");
        r500->COD_CTA = QStringLiteral("01");
        r500->COD_CTA_REF = QStringLiteral("0");
        r500->NOME_CTA = T(e, "RAZAO");
        r500->CNPJ_EST = Limpo(T(e, "CNPJ"));
    }

    void BlocoC() {
        TBloco_C& b = *sped_.Bloco_C();
        if (pedido_.SemMovimento) {
            b.RegistroC001New()->IND_MOV = imSemDados;
            return;
        }
        b.RegistroC001New()->IND_MOV = imComDados;
        // C010 names the establishment that the documents below belong to, so it comes before the
        // first C100.
        TRegistroC010* c010 = b.RegistroC010New();
        c010->CNPJ = Limpo(T(empresaRow_, "CNPJ"));
        c010->IND_ESCRI = IndEscriIndividualizado;
        Documentos(
            b, estagio_, kDiferencasSpc,
            [](TRegistroC100& c, const TLeitura& d) {
                // A cancelled or denied document keeps the writer's initial payment and freight,
                // as Documento also leaves its values out.
                if (SemValores(d)) return;
                c.IND_PGTO = IndPgto(d, tpSemPagamento);
                c.IND_FRT = IndFrt<TVizeIndFrt>(d);
            },
            [](TRegistroC170& r, const TLeitura& i) {
                r.CST_ICMS = CstIcms(T(i, "CST_ICMS"));
                r.IND_APUR = iaVazio;
                r.CST_IPI = CstIpi(T(i, "CST_IPI"));
                r.CST_PIS = static_cast<TVizeCstPis>(CstPisCofins(T(i, "CST_PIS")));
                r.CST_COFINS = static_cast<TVizeCstCofins>(CstPisCofins(T(i, "CST_COFINS")));
                r.COD_CTA = QStringLiteral("01"); // the account of 0500
            });
    }

private:
    TVizeSPEDPisCofins& sped_;
    int empresa_;
    const TPedidoSped& pedido_;
    QStringList& avisos_;
    TEstagio estagio_;
    QVariantMap config_;
    QVariantMap empresaRow_;
    bool simples_ = false;
};

} // namespace spc

void PreencheSpedContribuicoes(sped::contribuicoes::TVizeSPEDPisCofins& sped, const core::TSessao& sessao,
                               int codSped, const TPedidoSped& pedido, QStringList& avisos) {
    // The period and IniciaGeracao come before the first register is created. Bloco0 may throw
    // from Contador0100 when the accountant lacks a name or e-mail; BlocoC is then not run.
    sped.SetDT_INI(pedido.Inicio);
    sped.SetDT_FIN(pedido.Fim);
    sped.IniciaGeracao();
    spc::TPreencheSpc p(sped, sessao, codSped, pedido, avisos);
    p.Bloco0();
    p.BlocoC();
}

} // namespace qelt::reports
