#include "sped/contribuicoes/EPCBloco_C_Class.h"

#include "sped/TXTUtils.h"
#include "sped/contribuicoes/EPCBloco_0_Class.h"
#include "sped/contribuicoes/EPCBloco_C_Leiautes.h"
#include "sped/contribuicoes/SpedPisCofins.h"

#include <QRegularExpression>

namespace qelt::sped::contribuicoes {

namespace epc_bloco_c {

// An amount the writer needs as a number: unassigned counts as zero; Null, or anything
// that is no number, stops the file.
double NumeroC(const QVariant& v) {
    if (!v.isValid()) return 0;
    bool ok = false;
    double n = 0;
    if (!v.isNull()) {
        if (v.typeId() == QMetaType::QString)
            n = v.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        else
            n = v.toDouble(&ok);
    }
    if (!ok) throw EVizeTXTClassErro(QStringLiteral("Parâmetro \"Value\" não possui um valor numérico."));
    return n;
}

// The amounts of one record made numbers all at once: a record that fails stays as it was.
template <size_t N> void ComoNumeros(const std::array<QVariant*, N>& valores) {
    std::array<double, N> n{};
    for (size_t i = 0; i < N; ++i)
        n[i] = NumeroC(*valores[i]);
    for (size_t i = 0; i < N; ++i)
        *valores[i] = n[i];
}

// C170's PIS and COFINS values: unassigned is zero; Null stays, an empty field like every
// other amount that may be Null.
void ValoresDoItemC170(TRegistroC170& item) {
    const bool pisNulo = item.VL_PIS.isValid() && item.VL_PIS.isNull();
    const bool cofinsNulo = item.VL_COFINS.isValid() && item.VL_COFINS.isNull();
    const double pis = pisNulo ? 0 : NumeroC(item.VL_PIS);
    const double cofins = cofinsNulo ? 0 : NumeroC(item.VL_COFINS);
    if (!pisNulo) item.VL_PIS = pis;
    if (!cofinsNulo) item.VL_COFINS = cofins;
}

// C870's amounts; a rate is left empty when zero under the CST of tax by substitution.
void ValoresC870(TRegistroC870& r) {
    ComoNumeros<8>({&r.VL_ITEM, &r.VL_DESC, &r.VL_BC_PIS, &r.ALIQ_PIS, &r.VL_PIS, &r.VL_BC_COFINS,
                    &r.ALIQ_COFINS, &r.VL_COFINS});
    if (r.CST_PIS == stpisValorAliquotaPorST && r.ALIQ_PIS.toDouble() == 0) r.ALIQ_PIS = QVariant();
    if (r.CST_COFINS == stcofinsValorAliquotaPorST && r.ALIQ_COFINS.toDouble() == 0)
        r.ALIQ_COFINS = QVariant();
}

} // namespace epc_bloco_c

const std::vector<TContadorEFD<TBloco_C>>& TBloco_C::Contadores() {
    using B = TBloco_C;
    static const std::vector<TContadorEFD<B>> c = {
        {"C010", &B::RegistroC010Count}, {"C100", &B::RegistroC100Count}, {"C110", &B::RegistroC110Count},
        {"C111", &B::RegistroC111Count}, {"C120", &B::RegistroC120Count}, {"C170", &B::RegistroC170Count},
        {"C175", &B::RegistroC175Count}, {"C180", &B::RegistroC180Count}, {"C181", &B::RegistroC181Count},
        {"C185", &B::RegistroC185Count}, {"C188", &B::RegistroC188Count}, {"C190", &B::RegistroC190Count},
        {"C191", &B::RegistroC191Count}, {"C195", &B::RegistroC195Count}, {"C198", &B::RegistroC198Count},
        {"C199", &B::RegistroC199Count}, {"C380", &B::RegistroC380Count}, {"C381", &B::RegistroC381Count},
        {"C385", &B::RegistroC385Count}, {"C395", &B::RegistroC395Count}, {"C396", &B::RegistroC396Count},
        {"C400", &B::RegistroC400Count}, {"C405", &B::RegistroC405Count}, {"C481", &B::RegistroC481Count},
        {"C485", &B::RegistroC485Count}, {"C489", &B::RegistroC489Count}, {"C490", &B::RegistroC490Count},
        {"C491", &B::RegistroC491Count}, {"C495", &B::RegistroC495Count}, {"C499", &B::RegistroC499Count},
        {"C500", &B::RegistroC500Count}, {"C501", &B::RegistroC501Count}, {"C505", &B::RegistroC505Count},
        {"C509", &B::RegistroC509Count}, {"C600", &B::RegistroC600Count}, {"C601", &B::RegistroC601Count},
        {"C605", &B::RegistroC605Count}, {"C609", &B::RegistroC609Count}, {"C800", &B::RegistroC800Count},
        {"C810", &B::RegistroC810Count}, {"C820", &B::RegistroC820Count}, {"C830", &B::RegistroC830Count},
        {"C860", &B::RegistroC860Count}, {"C870", &B::RegistroC870Count}, {"C880", &B::RegistroC880Count},
        {"C890", &B::RegistroC890Count}};
    return c;
}

void TBloco_C::CriaRegistros() {
    FRegistroC001 = std::make_unique<TRegistroC001>();
    FRegistroC990 = std::make_unique<TRegistroC990>();
    for (const auto& c : Contadores())
        this->*c.contador = 0;
}

void TBloco_C::WriteRegistroC001() {
    if (!FRegistroC001) return;
    LeContexto();
    int& q = QtdLin();
    if (q == 0) {
        // The movement indicator follows what the block holds, whatever the caller set.
        FRegistroC001->IND_MOV = FRegistroC001->RegistroC010.Count() > 0 ? imComDados : imSemDados;
        EscreveAbertura(QStringLiteral("C001"), *FRegistroC001);
        ++q;
    }
    Check(FRegistroC001->IND_MOV == imComDados || FRegistroC001->RegistroC010.Count() == 0,
          QStringLiteral("(C-001) ABERTURA: o bloco C foi aberto sem dados; os registros incluídos depois "
                         "ficam fora do arquivo!"));
    if (FRegistroC001->IND_MOV != imComDados) return;
    TRegistroC010List& lista = FRegistroC001->RegistroC010;
    // What was added under the last establishment written goes out under it before any
    // new establishment, so nothing a caller added is left behind.
    if (RegistroC010Count > 0 && RegistroC010Count <= lista.Count())
        WriteFilhosC010(*lista[RegistroC010Count - 1]);
    for (int i = RegistroC010Count; i < lista.Count(); ++i) {
        TRegistroC010& e = *lista[i];
        Check(CNPJValido(e.CNPJ),
              QStringLiteral("(C-010) ESTABELECIMENTO: O CNPJ \"%s\" digitado é inválido!"), {e.CNPJ});
        MontaLinha(LeiautesEPCC().C010, e);
        GravaLinha();
        WriteFilhosC010(e);
        ++q;
        RegistroC010Count = i + 1;
    }
}

void TBloco_C::WriteFilhosC010(TRegistroC010& e) {
    WriteRegistroC100(e);
    WriteRegistroC180(e);
    WriteRegistroC190(e);
    WriteRegistroC380(e);
    WriteRegistroC395(e);
    WriteRegistroC400(e);
    WriteRegistroC490(e);
    WriteRegistroC500(e);
    WriteRegistroC600(e);
    // The CF-e SAT registers exist from May 2015 on; before, they stay in the tree.
    if (DT_INI >= kInicioCFeSAT) {
        WriteRegistroC800(e);
        WriteRegistroC860(e);
    }
}

void TBloco_C::WriteRegistroC100(TRegistroC010& e) {
    const TLeiautesEPCC& l = LeiautesEPCC();
    int& q = QtdLin();
    auto situacao = [](TRegistroC100& doc) {
        if (!DocumentoAnuladoC(doc)) return;
        doc.DT_DOC = QDate();
        doc.DT_E_S = QDate();
        doc.IND_FRT = tfNenhum;
        doc.IND_PGTO = tpNenhum;
        doc.COD_PART.clear();
        for (double TRegistroC100::*v :
             {&TRegistroC100::VL_DOC, &TRegistroC100::VL_DESC, &TRegistroC100::VL_ABAT_NT,
              &TRegistroC100::VL_MERC, &TRegistroC100::VL_FRT, &TRegistroC100::VL_SEG,
              &TRegistroC100::VL_OUT_DA, &TRegistroC100::VL_BC_ICMS, &TRegistroC100::VL_ICMS,
              &TRegistroC100::VL_BC_ICMS_ST, &TRegistroC100::VL_ICMS_ST, &TRegistroC100::VL_IPI,
              &TRegistroC100::VL_PIS, &TRegistroC100::VL_COFINS, &TRegistroC100::VL_PIS_ST,
              &TRegistroC100::VL_COFINS_ST})
            doc.*v = 0;
        if (doc.COD_SIT == sdfInutilizado) doc.CHV_NFE.clear();
    };
    EscreveCada(e.RegistroC100, l.C100, q, RegistroC100Count, situacao, [&](TRegistroC100& doc) {
        EscreveLista(doc.RegistroC110, l.C110, q, RegistroC110Count);
        EscreveLista(doc.RegistroC111, l.C111, q, RegistroC111Count);
        EscreveLista(doc.RegistroC120, l.C120, q, RegistroC120Count);
        EscreveCada(doc.RegistroC170, l.C170, q, RegistroC170Count, epc_bloco_c::ValoresDoItemC170,
                    [](TRegistroC170&) {});
        EscreveLista(doc.RegistroC175, l.C175, q, RegistroC175Count);
    });
    // Written documents go: the next portion holds only what is added after this one.
    e.RegistroC100.Clear();
}

void TBloco_C::WriteRegistroC180(TRegistroC010& e) {
    const TLeiautesEPCC& l = LeiautesEPCC();
    int& q = QtdLin();
    EscreveLista(e.RegistroC180, l.C180, q, RegistroC180Count, [&](const TRegistroC180& r) {
        EscreveLista(r.RegistroC181, l.C181, q, RegistroC181Count);
        EscreveLista(r.RegistroC185, l.C185, q, RegistroC185Count);
        EscreveLista(r.RegistroC188, l.C188, q, RegistroC188Count);
    });
    e.RegistroC180.Clear();
}

void TBloco_C::WriteRegistroC190(TRegistroC010& e) {
    const TLeiautesEPCC& l = LeiautesEPCC();
    int& q = QtdLin();
    EscreveLista(e.RegistroC190, l.C190, q, RegistroC190Count, [&](const TRegistroC190& r) {
        EscreveLista(r.RegistroC191, l.C191, q, RegistroC191Count);
        EscreveLista(r.RegistroC195, l.C195, q, RegistroC195Count);
        EscreveLista(r.RegistroC198, l.C198, q, RegistroC198Count);
        EscreveLista(r.RegistroC199, l.C199, q, RegistroC199Count);
    });
    e.RegistroC190.Clear();
}

void TBloco_C::WriteRegistroC380(TRegistroC010& e) {
    const TLeiautesEPCC& l = LeiautesEPCC();
    int& q = QtdLin();
    EscreveLista(e.RegistroC380, l.C380, q, RegistroC380Count, [&](const TRegistroC380& r) {
        EscreveLista(r.RegistroC381, l.C381, q, RegistroC381Count);
        EscreveLista(r.RegistroC385, l.C385, q, RegistroC385Count);
    });
    e.RegistroC380.Clear();
}

void TBloco_C::WriteRegistroC395(TRegistroC010& e) {
    const TLeiautesEPCC& l = LeiautesEPCC();
    int& q = QtdLin();
    EscreveLista(e.RegistroC395, l.C395, q, RegistroC395Count,
                 [&](const TRegistroC395& r) { EscreveLista(r.RegistroC396, l.C396, q, RegistroC396Count); });
    e.RegistroC395.Clear();
}

template <class R>
void TBloco_C::EscreveComCamposNulos(const TRegistroList<R>& lista, const TLayoutEFD<R>& semEvento,
                                     const TLayoutEFD<R>& comEvento,
                                     const std::array<QVariant R::*, 5>& valores,
                                     const TEventoCamposNulos<R>& evento, int& contador) {
    // The flags start false for each parent and carry over from record to record.
    bool nulo[5] = {false, false, false, false, false};
    int& q = QtdLin();
    for (R* r : lista) {
        if (evento) {
            evento(r, nulo[0], nulo[1], nulo[2], nulo[3], nulo[4]);
            epc_bloco_c::ComoNumeros<5>({&(r->*valores[0]), &(r->*valores[1]), &(r->*valores[2]),
                                         &(r->*valores[3]), &(r->*valores[4])});
            for (size_t i = 0; i < valores.size(); ++i)
                if (nulo[i] && (r->*valores[i]).toDouble() == 0) r->*valores[i] = QVariant();
            EscreveRegistro(comEvento, *r, q);
        } else {
            EscreveRegistro(semEvento, *r, q);
        }
    }
    contador += lista.Count();
}

void TBloco_C::WriteRegistroC400(TRegistroC010& e) {
    const TLeiautesEPCC& l = LeiautesEPCC();
    int& q = QtdLin();
    EscreveLista(e.RegistroC400, l.C400, q, RegistroC400Count, [&](const TRegistroC400& ecf) {
        EscreveLista(ecf.RegistroC405, l.C405, q, RegistroC405Count, [&](const TRegistroC405& z) {
            using R1 = TRegistroC481;
            EscreveComCamposNulos<R1>(
                z.RegistroC481, l.C481, l.C481Evento,
                {&R1::VL_BC_PIS, &R1::ALIQ_PIS, &R1::QUANT_BC_PIS, &R1::ALIQ_PIS_QUANT, &R1::VL_PIS}, FOnC481,
                RegistroC481Count);
            using R2 = TRegistroC485;
            EscreveComCamposNulos<R2>(z.RegistroC485, l.C485, l.C485Evento,
                                      {&R2::VL_BC_COFINS, &R2::ALIQ_COFINS, &R2::QUANT_BC_COFINS,
                                       &R2::ALIQ_COFINS_QUANT, &R2::VL_COFINS},
                                      FOnC485, RegistroC485Count);
        });
        EscreveLista(ecf.RegistroC489, l.C489, q, RegistroC489Count);
    });
    e.RegistroC400.Clear();
}

void TBloco_C::WriteRegistroC490(TRegistroC010& e) {
    const TLeiautesEPCC& l = LeiautesEPCC();
    int& q = QtdLin();
    EscreveLista(e.RegistroC490, l.C490, q, RegistroC490Count, [&](const TRegistroC490& r) {
        using R1 = TRegistroC491;
        EscreveComCamposNulos<R1>(
            r.RegistroC491, l.C491, l.C491Evento,
            {&R1::VL_BC_PIS, &R1::ALIQ_PIS, &R1::QUANT_BC_PIS, &R1::ALIQ_PIS_QUANT, &R1::VL_PIS}, FOnC491,
            RegistroC491Count);
        using R2 = TRegistroC495;
        EscreveComCamposNulos<R2>(r.RegistroC495, l.C495, l.C495Evento,
                                  {&R2::VL_BC_COFINS, &R2::ALIQ_COFINS, &R2::QUANT_BC_COFINS,
                                   &R2::ALIQ_COFINS_QUANT, &R2::VL_COFINS},
                                  FOnC495, RegistroC495Count);
        EscreveLista(r.RegistroC499, l.C499, q, RegistroC499Count);
    });
    e.RegistroC490.Clear();
}

void TBloco_C::WriteRegistroC500(TRegistroC010& e) {
    const TLeiautesEPCC& l = LeiautesEPCC();
    int& q = QtdLin();
    // the access key of the electronic invoice is a field from layout 3.2.0 on
    const bool comChave = Bloco_0 && Bloco_0->Registro0000()->COD_VER >= vlVersao320;
    EscreveLista(e.RegistroC500, comChave ? l.C500Chave : l.C500, q, RegistroC500Count,
                 [&](const TRegistroC500& r) {
                     EscreveLista(r.RegistroC501, l.C501, q, RegistroC501Count);
                     EscreveLista(r.RegistroC505, l.C505, q, RegistroC505Count);
                     EscreveLista(r.RegistroC509, l.C509, q, RegistroC509Count);
                 });
    e.RegistroC500.Clear();
}

void TBloco_C::WriteRegistroC600(TRegistroC010& e) {
    const TLeiautesEPCC& l = LeiautesEPCC();
    int& q = QtdLin();
    EscreveLista(e.RegistroC600, l.C600, q, RegistroC600Count, [&](const TRegistroC600& r) {
        EscreveLista(r.RegistroC601, l.C601, q, RegistroC601Count);
        EscreveLista(r.RegistroC605, l.C605, q, RegistroC605Count);
        EscreveLista(r.RegistroC609, l.C609, q, RegistroC609Count);
    });
    e.RegistroC600.Clear();
}

void TBloco_C::WriteRegistroC800(TRegistroC010& e) {
    const TLeiautesEPCC& l = LeiautesEPCC();
    int& q = QtdLin();
    static const QRegularExpression chave(QStringLiteral("^\\d{44}$"));
    for (const TRegistroC800* r : e.RegistroC800)
        Check(chave.match(r->CHV_CFE).hasMatch(),
              QStringLiteral("(C-800) CF-E: A chave \"%s\" (CHV_CFE) não tem 44 dígitos!"), {r->CHV_CFE});
    EscreveLista(e.RegistroC800, l.C800, q, RegistroC800Count, [&](const TRegistroC800& r) {
        EscreveLista(r.RegistroC810, l.C810, q, RegistroC810Count);
        EscreveLista(r.RegistroC820, l.C820, q, RegistroC820Count);
        EscreveLista(r.RegistroC830, l.C830, q, RegistroC830Count);
    });
    e.RegistroC800.Clear();
}

void TBloco_C::WriteRegistroC860(TRegistroC010& e) {
    const TLeiautesEPCC& l = LeiautesEPCC();
    int& q = QtdLin();
    auto nada = [](auto&) {};
    EscreveLista(e.RegistroC860, l.C860, q, RegistroC860Count, [&](const TRegistroC860& sat) {
        EscreveCada(sat.RegistroC870, l.C870, q, RegistroC870Count, epc_bloco_c::ValoresC870, nada);
        EscreveCada(
            sat.RegistroC880, l.C880, q, RegistroC880Count,
            [](TRegistroC880& r) {
                epc_bloco_c::ComoNumeros<8>({&r.VL_ITEM, &r.VL_DESC, &r.QUANT_BC_PIS, &r.ALIQ_PIS_QUANT,
                                             &r.VL_PIS, &r.QUANT_BC_COFINS, &r.ALIQ_COFINS_QUANT,
                                             &r.VL_COFINS});
            },
            nada);
        EscreveLista(sat.RegistroC890, l.C890, q, RegistroC890Count);
    });
    e.RegistroC860.Clear();
}

void TBloco_C::WriteRegistroC990() {
    if (FRegistroC990) EscreveFechamento(QStringLiteral("C990"), QtdLin());
}

TEntradas9900 TBloco_C::Entradas() const {
    TEntradas9900 e;
    for (const auto& c : Contadores())
        if (this->*c.contador > 0) e.append({QString::fromLatin1(c.registro), this->*c.contador});
    return e;
}

sped::TNomesCampos TBloco_C::CamposDosRegistros() {
    const TLeiautesEPCC& l = LeiautesEPCC();
    return sped::NomesDosLeiautes(
        TContextoEFD(), l.C010, l.C100, l.C110, l.C111, l.C120, l.C170, l.C175, l.C180, l.C181, l.C185,
        l.C188, l.C190, l.C191, l.C195, l.C198, l.C199, l.C380, l.C381, l.C385, l.C395, l.C396, l.C400,
        l.C405, l.C481, l.C485, l.C489, l.C490, l.C491, l.C495, l.C499, l.C500Chave, l.C501, l.C505, l.C509,
        l.C600, l.C601, l.C605, l.C609, l.C800, l.C810, l.C820, l.C830, l.C860, l.C870, l.C880, l.C890);
}

TWriteRegistroC481Event& TEventsBloco_C::OnBeforeWriteRegistroC481() const {
    return FOwner->Bloco_C()->OnBeforeWriteRegistroC481();
}
TWriteRegistroC485Event& TEventsBloco_C::OnBeforeWriteRegistroC485() const {
    return FOwner->Bloco_C()->OnBeforeWriteRegistroC485();
}
TWriteRegistroC491Event& TEventsBloco_C::OnBeforeWriteRegistroC491() const {
    return FOwner->Bloco_C()->OnBeforeWriteRegistroC491();
}
TWriteRegistroC495Event& TEventsBloco_C::OnBeforeWriteRegistroC495() const {
    return FOwner->Bloco_C()->OnBeforeWriteRegistroC495();
}

} // namespace qelt::sped::contribuicoes
