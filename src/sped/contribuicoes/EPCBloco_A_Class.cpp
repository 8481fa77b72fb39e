/*
 * Turns the service invoices into lines of block A, in one go or in portions. The constructor
 * builds the field layouts once, and the writers then pair each record with its layout to assemble
 * a line and store it. WriteRegistroA001 opens the block, walks the establishments and hands each
 * one's documents to WriteRegistroA100. Two counters carry the state between calls: the line total
 * in A990 tells whether the block is open, and RegistroA010Count tells where to resume.
 */
#include "sped/contribuicoes/EPCBloco_A_Class.h"

#include "sped/TXTUtils.h"

namespace qelt::sped::contribuicoes {

namespace {
// Codigos takes these tables as template arguments, so they need static storage; an automatic
// local array would not compile there.
const std::array<const char*, 2> kZeroUmA{"0", "1"};
const std::array<const char*, 3> kCodSitA{"00", "", "02"};
const std::array<const char*, 4> kIndPgtoA{"0", "1", "9", ""};
// Handed by address to the amount fields of A100, so the test runs on the record being written,
// not when the layout is built.
bool NotaDeServicoCancelada(const TRegistroA100& r) {
    return r.COD_SIT == sdfCancelado;
}
} // namespace

// Defined here because the header only declares the name; field changes stay out of the header.
struct TBloco_A::TLeiautes {
    TLayoutEFD<TRegistroA010> A010;
    TLayoutEFD<TRegistroA100> A100;
    TLayoutEFD<TRegistroA110> A110;
    TLayoutEFD<TRegistroA111> A111;
    TLayoutEFD<TRegistroA120> A120;
    TLayoutEFD<TRegistroA170> A170;

    // The order inside each list is the order of the fields in the line, so a field must not be
    // moved or inserted at will.
    TLeiautes() {
        A010 = {"A010", {Txt("CNPJ", &TRegistroA010::CNPJ, 14)}};
        {
            using R = TRegistroA100;
            // The nine amounts of a cancelled invoice are empty when zero.
            const auto valor = [](const char* nome, QVariant R::*m) {
                return NumDeVariante<R>(nome, m, 2, false, &NotaDeServicoCancelada);
            };
            A100 = {"A100",
                    {Codigos<kZeroUmA>("IND_OPER", &R::IND_OPER),
                     Codigos<kZeroUmA>("IND_EMIT", &R::IND_EMIT),
                     Txt("COD_PART", &R::COD_PART),
                     Codigos<kCodSitA>("COD_SIT", &R::COD_SIT),
                     Txt("SER", &R::SER),
                     Txt("SUB", &R::SUB),
                     Txt("NUM_DOC", &R::NUM_DOC),
                     Txt("CHV_NFSE", &R::CHV_NFSE),
                     Dat("DT_DOC", &R::DT_DOC),
                     Dat("DT_EXE_SERV", &R::DT_EXE_SERV),
                     valor("VL_DOC", &R::VL_DOC),
                     Codigos<kIndPgtoA>("IND_PGTO", &R::IND_PGTO),
                     valor("VL_DESC", &R::VL_DESC),
                     valor("VL_BC_PIS", &R::VL_BC_PIS),
                     valor("VL_PIS", &R::VL_PIS),
                     valor("VL_BC_COFINS", &R::VL_BC_COFINS),
                     valor("VL_COFINS", &R::VL_COFINS),
                     valor("VL_PIS_RET", &R::VL_PIS_RET),
                     valor("VL_COFINS_RET", &R::VL_COFINS_RET),
                     valor("VL_ISS", &R::VL_ISS)}};
        }
        A110 = {"A110",
                {Txt("COD_INF", &TRegistroA110::COD_INF), Txt("TXT_COMPL", &TRegistroA110::TXT_COMPL)}};
        A111 = {"A111",
                {Txt("NUM_PROC", &TRegistroA111::NUM_PROC),
                 Rotina("IND_PROC", &TRegistroA111::IND_PROC, &EpcOrigemProcessoToStr)}};
        {
            using R = TRegistroA120;
            A120 = {"A120",
                    {NumDeVariante<R>("VL_TOT_SERV", &R::VL_TOT_SERV),
                     NumDeVariante<R>("VL_BC_PIS", &R::VL_BC_PIS),
                     NumDeVariante<R>("VL_PIS_IMP", &R::VL_PIS_IMP), Dat("DT_PAG_PIS", &R::DT_PAG_PIS),
                     NumDeVariante<R>("VL_BC_COFINS", &R::VL_BC_COFINS),
                     NumDeVariante<R>("VL_COFINS_IMP", &R::VL_COFINS_IMP),
                     Dat("DT_PAG_COFINS", &R::DT_PAG_COFINS),
                     Codigos<kZeroUmA>("LOC_EXE_SERV", &R::LOC_EXE_SERV)}};
        }
        {
            using R = TRegistroA170;
            // Codes go through conversion routines here, where A100 mostly uses the position
            // tables above.
            A170 = {"A170",
                    {Int("NUM_ITEM", &R::NUM_ITEM), Txt("COD_ITEM", &R::COD_ITEM),
                     Txt("DESCR_COMPL", &R::DESCR_COMPL), NumDeVariante<R>("VL_ITEM", &R::VL_ITEM),
                     NumDeVariante<R>("VL_DESC", &R::VL_DESC),
                     Rotina("NAT_BC_CRED", &R::NAT_BC_CRED, &EpcNatBcCredToStr),
                     Rotina("IND_ORIG_CRED", &R::IND_ORIG_CRED, &EpcIndOrigCredToStr),
                     Rotina("CST_PIS", &R::CST_PIS, &EpcCstPisToStr),
                     NumDeVariante<R>("VL_BC_PIS", &R::VL_BC_PIS),
                     NumDeVariante<R>("ALIQ_PIS", &R::ALIQ_PIS, 2, true),
                     NumDeVariante<R>("VL_PIS", &R::VL_PIS),
                     Rotina("CST_COFINS", &R::CST_COFINS, &EpcCstCofinsToStr),
                     NumDeVariante<R>("VL_BC_COFINS", &R::VL_BC_COFINS),
                     NumDeVariante<R>("ALIQ_COFINS", &R::ALIQ_COFINS, 2, true),
                     NumDeVariante<R>("VL_COFINS", &R::VL_COFINS), Txt("COD_CTA", &R::COD_CTA),
                     Txt("COD_CCUS", &R::COD_CCUS)}};
        }
    }
};

TBloco_A::TBloco_A() : FLeiautes(std::make_unique<const TLeiautes>()) {
    CriaRegistros();
}

// Has to stay in this file: unique_ptr can delete TLeiautes only where the struct is complete.
TBloco_A::~TBloco_A() = default;

// Replacing the roots frees the old tree, so pointers obtained from the adders before are dead.
// The counters must be reset with it: a RegistroA010Count left at 2 would make the next write
// index an empty list at 1.
void TBloco_A::CriaRegistros() {
    FRegistroA001 = std::make_unique<TRegistroA001>();
    FRegistroA990 = std::make_unique<TRegistroA990>();
    for (int* c : {&RegistroA010Count, &RegistroA100Count, &RegistroA110Count, &RegistroA111Count,
                   &RegistroA120Count, &RegistroA170Count})
        *c = 0;
}

// Can be called again after more records are added. Example: two establishments with one invoice
// each and no details give 1 + 2 + 2 = 5 lines and leave RegistroA010Count at 2; a later call
// skips the opening, writes what was added under the second, then starts at the third.
void TBloco_A::WriteRegistroA001() {
    LeContexto();
    int& qtd = QtdLin();
    if (qtd == 0) {
        // The movement indicator follows what the block holds, whatever the caller set.
        FRegistroA001->IND_MOV = FRegistroA001->RegistroA010.Count() > 0 ? imComDados : imSemDados;
        EscreveAbertura(QStringLiteral("A001"), *FRegistroA001);
        ++qtd;
    }
    // Fails just when the opening already said "no data" and establishments came later, since the
    // indicator is fixed by the first call.
    Check(FRegistroA001->IND_MOV == imComDados || FRegistroA001->RegistroA010.Count() == 0,
          QStringLiteral("(A-001) ABERTURA: o bloco A foi aberto sem dados; os registros incluídos depois "
                         "ficam fora do arquivo!"));
    if (FRegistroA001->IND_MOV != imComDados) return;
    TRegistroA010List& lista = FRegistroA001->RegistroA010;
    // Documents added under the last establishment already written go first, right after
    // its earlier lines, so none is left behind when new establishments follow them.
    if (RegistroA010Count > 0) WriteRegistroA100(*lista[RegistroA010Count - 1]);
    for (int i = RegistroA010Count; i < lista.Count(); ++i) {
        TRegistroA010& e = *lista[i];
        Check(CNPJValido(e.CNPJ),
              QStringLiteral("(A-010) ESTABELECIMENTO: O CNPJ \"%s\" digitado é inválido!"), {e.CNPJ});
        MontaLinha(FLeiautes->A010, e);
        GravaLinha();
        WriteRegistroA100(e);
        ++qtd;
    }
    // Set after the loop, as the index of the next establishment to write. Written establishments
    // stay in the list; removing one would shift this position.
    RegistroA010Count = lista.Count();
}

void TBloco_A::WriteRegistroA100(TRegistroA010& estabelecimento) {
    const TLeiautes& l = *FLeiautes;
    int& qtd = QtdLin();
    for (TRegistroA100* nota : estabelecimento.RegistroA100) {
        // Clears the fields in the stored record itself, not in a copy, and before the line is
        // assembled.
        if (nota->COD_SIT == sdfCancelado) {
            nota->CHV_NFSE.clear();
            nota->DT_DOC = QDate();
            nota->DT_EXE_SERV = QDate();
            nota->IND_PGTO = tpNenhum;
        }
        MontaLinha(l.A100, *nota);
        GravaLinha();
        // Details follow their own invoice line at once. The line total and the type's counter go
        // in together, as nothing else here advances them for these four types.
        EscreveCada(nota->RegistroA110, l.A110, qtd, RegistroA110Count);
        EscreveCada(nota->RegistroA111, l.A111, qtd, RegistroA111Count);
        EscreveCada(nota->RegistroA120, l.A120, qtd, RegistroA120Count);
        EscreveCada(nota->RegistroA170, l.A170, qtd, RegistroA170Count);
        ++qtd;
    }
    // Written documents are freed: the next portion holds only what is added after this one.
    RegistroA100Count += estabelecimento.RegistroA100.Count();
    // Must come after the count is added, or zero would be added. A detail for this establishment
    // then needs a new A100 first, as the last one is gone.
    estabelecimento.RegistroA100.Clear();
}

void TBloco_A::WriteRegistroA990() {
    EscreveFechamento(QStringLiteral("A990"), QtdLin());
}

TEntradas9900 TBloco_A::Entradas() const {
    using B = TBloco_A;
    // The counters hold the sum of the portions written, not the present size of the lists, which
    // may already be emptied.
    return EntradasDe<B>(*this, {{"A010", &B::RegistroA010Count},
                                 {"A100", &B::RegistroA100Count},
                                 {"A110", &B::RegistroA110Count},
                                 {"A111", &B::RegistroA111Count},
                                 {"A120", &B::RegistroA120Count},
                                 {"A170", &B::RegistroA170Count}});
}

// Builds a temporary writer just to reach its layouts, so the names come from the same tables as
// the lines. It has to outlive the call, because l refers into it.
sped::TNomesCampos TBloco_A::CamposDosRegistros() {
    const TBloco_A b;
    const TLeiautes& l = *b.FLeiautes;
    return sped::NomesDosLeiautes(TContextoEFD(), l.A010, l.A100, l.A110, l.A111, l.A120, l.A170);
}

} // namespace qelt::sped::contribuicoes
