#include "sped/contribuicoes/EPCBloco_I_Class.h"

#include "sped/TXTUtils.h"

namespace qelt::sped::contribuicoes {

namespace {
const std::array<const char*, 4> kIndProcI{"1", "3", "9", " "};

// A process reference; its origin has size 1, so the blank of "none" becomes "0" once trimmed.
TLayoutEFD<TRegistroProcesso> ProcessoI(const char* registro) {
    using R = TRegistroProcesso;
    return {registro, {Txt("NUM_PROC", &R::NUM_PROC), Codigos<kIndProcI>("IND_PROC", &R::IND_PROC, 1)}};
}

// Three members share a record class yet need a layout each, because the register name is part of
// the layout.
struct TLeiautesI {
    TLayoutEFD<TRegistroI010> I010;
    TLayoutEFD<TRegistroI100> I100;
    TLayoutEFD<TRegistroProcesso> I199;
    TLayoutEFD<TRegistroI200> I200;
    TLayoutEFD<TRegistroProcesso> I299;
    TLayoutEFD<TRegistroI300> I300;
    TLayoutEFD<TRegistroProcesso> I399;
};

// The layouts are built on the first call and then shared by all objects; the language initializes
// a function's static once, even with several threads.
const TLeiautesI& LeiautesI() {
    static const TLeiautesI l = [] {
        TLeiautesI l;
        {
            using R = TRegistroI010;
            l.I010 = {"I010",
                      {Txt("CNPJ", &R::CNPJ, 14), Int("IND_ATIV", &R::IND_ATIV, 2),
                       Txt("INFO_COMPL", &R::INFO_COMPL)}};
        }
        {
            using R = TRegistroI100;
            l.I100 = {"I100",
                      {Num("VL_REC", &R::VL_REC),
                       Rotina("CST_PIS_COFINS", &R::CST_PIS_COFINS, &EpcCstPisCofinsToStr),
                       Num("VL_TOT_DED_GER", &R::VL_TOT_DED_GER), Num("VL_TOT_DED_ESP", &R::VL_TOT_DED_ESP),
                       Num("VL_BC_PIS", &R::VL_BC_PIS), Num("ALIQ_PIS", &R::ALIQ_PIS, 2, 8),
                       Num("VL_PIS", &R::VL_PIS), Num("VL_BC_COFINS", &R::VL_BC_COFINS),
                       Num("ALIQ_COFINS", &R::ALIQ_COFINS, 2, 8), Num("VL_COFINS", &R::VL_COFINS),
                       Txt("INFO_COMPL", &R::INFO_COMPL)}};
        }
        l.I199 = ProcessoI("I199");
        {
            using R = TRegistroI200;
            l.I200 = {"I200",
                      {Txt("NUM_CAMPO", &R::NUM_CAMPO, 2), Txt("COD_DET", &R::COD_DET, 5),
                       Num("DET_VALOR", &R::DET_VALOR), Txt("COD_CTA", &R::COD_CTA),
                       Txt("INFO_COMPL", &R::INFO_COMPL)}};
        }
        l.I299 = ProcessoI("I299");
        {
            using R = TRegistroI300;
            l.I300 = {"I300",
                      {Txt("COD_COMP", &R::COD_COMP), Num("DET_VALOR", &R::DET_VALOR),
                       Txt("COD_CTA", &R::COD_CTA), Txt("INFO_COMPL", &R::INFO_COMPL)}};
        }
        l.I399 = ProcessoI("I399");
        return l;
    }();
    return l;
}

} // namespace

// The counters have to go back to zero with the new tree. RegistroI010Count is also an index: a 3
// left over against a fresh list of 2 would make WriteRegistroI001 reach for element 2, past the
// end.
void TBloco_I::CriaRegistros() {
    FRegistroI001 = std::make_unique<TRegistroI001>();
    FRegistroI990 = std::make_unique<TRegistroI990>();
    for (int* c : {&RegistroI010Count, &RegistroI100Count, &RegistroI199Count, &RegistroI200Count,
                   &RegistroI299Count, &RegistroI300Count, &RegistroI399Count})
        *c = 0;
}

void TBloco_I::WriteRegistroI001() {
    LeContexto();
    int& qtd = QtdLin();
    // A total of zero means that the opening is not out yet, so later calls skip this and keep the
    // indicator of the first.
    if (qtd == 0) {
        // The movement indicator follows what the block holds, whatever the caller set.
        FRegistroI001->IND_MOV = FRegistroI001->RegistroI010.Count() > 0 ? imComDados : imSemDados;
        EscreveAbertura(QStringLiteral("I001"), *FRegistroI001);
        // EscreveAbertura is not given the counter, unlike EscreveRegistro, so its line is added
        // here.
        ++qtd;
    }
    // Fails in one case: the opening went out without data and establishments were added
    // afterwards.
    Check(FRegistroI001->IND_MOV == imComDados || FRegistroI001->RegistroI010.Count() == 0,
          QStringLiteral("(I-001) ABERTURA: o bloco I foi aberto sem dados; os registros incluídos depois "
                         "ficam fora do arquivo!"));
    if (FRegistroI001->IND_MOV != imComDados) return;
    TRegistroI010List& lista = FRegistroI001->RegistroI010;
    if (lista.Count() > RegistroI010Count) {
        // With 2 written and 3 in the list, only index 2 is taken. The establishments themselves
        // stay in the list, since the count is an index into it.
        for (int i = RegistroI010Count; i < lista.Count(); ++i) {
            TRegistroI010& e = *lista[i];
            Check(CNPJValido(e.CNPJ),
                  QStringLiteral("(I-010) ESTABELECIMENTO: O CNPJ \"%s\" digitado é inválido!"), {e.CNPJ});
            EscreveRegistro(LeiautesI().I010, e, qtd);
            WriteRegistroI100(e);
        }
        RegistroI010Count = lista.Count();
    } else if (RegistroI010Count > 0) {
        // No new establishment: the one written last gets the detail added to it since, so with a
        // count of 2 it is index 1. If nothing was added, its list is empty and no line is
        // written.
        WriteRegistroI100(*lista[RegistroI010Count - 1]);
    }
}

void TBloco_I::WriteRegistroI100(TRegistroI010& estabelecimento) {
    const TLeiautesI& l = LeiautesI();
    int& qtd = QtdLin();
    for (TRegistroI100* receita : estabelecimento.RegistroI100) {
        EscreveRegistro(l.I100, *receita, qtd);
        EscreveCada(receita->RegistroI199, l.I199, qtd, RegistroI199Count);
        for (TRegistroI200* composicao : receita->RegistroI200) {
            EscreveRegistro(l.I200, *composicao, qtd);
            EscreveCada(composicao->RegistroI299, l.I299, qtd, RegistroI299Count);
            for (TRegistroI300* detalhe : composicao->RegistroI300) {
                EscreveRegistro(l.I300, *detalhe, qtd);
                EscreveCada(detalhe->RegistroI399, l.I399, qtd, RegistroI399Count);
                detalhe->RegistroI399.Clear();
            }
            // Counted before Clear, which empties the list. The I200 records have no Clear of
            // their own: they go with the I100 that owns them.
            RegistroI300Count += composicao->RegistroI300.Count();
            composicao->RegistroI300.Clear();
        }
        RegistroI200Count += receita->RegistroI200.Count();
    }
    // What was written is freed: the next portion holds only what is added after it.
    RegistroI100Count += estabelecimento.RegistroI100.Count();
    estabelecimento.RegistroI100.Clear();
}

void TBloco_I::WriteRegistroI990() {
    EscreveFechamento(QStringLiteral("I990"), QtdLin());
}

TEntradas9900 TBloco_I::Entradas() const {
    using B = TBloco_I;
    return EntradasDe<B>(*this, {{"I010", &B::RegistroI010Count},
                                 {"I100", &B::RegistroI100Count},
                                 {"I199", &B::RegistroI199Count},
                                 {"I200", &B::RegistroI200Count},
                                 {"I299", &B::RegistroI299Count},
                                 {"I300", &B::RegistroI300Count},
                                 {"I399", &B::RegistroI399Count}});
}

sped::TNomesCampos TBloco_I::CamposDosRegistros() {
    const TLeiautesI& l = LeiautesI();
    return sped::NomesDosLeiautes(TContextoEFD(), l.I010, l.I100, l.I199, l.I200, l.I299, l.I300, l.I399);
}

} // namespace qelt::sped::contribuicoes
