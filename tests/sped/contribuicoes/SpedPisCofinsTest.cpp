/*
 * Generates whole contributions files and checks them as bytes, as lines and as counts per
 * register. A test makes an ArquivoEPC for a start date, fills registers through the New calls of
 * the blocks, writes with Grava or SaveFileTXT, and then reads back lines, counts, file names and
 * reported errors. Registers have to be filled before writing, because a run, finished or failed,
 * leaves the component without them. Two of the tests also need the shared layout definitions of
 * version 006.
 */
#include "../Recontagem.h"
#include "ArquivoEPC.h"
#include "CamposOraculoEPC.h"
#include "support/Golden.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace qelt::sped::contribuicoes;

namespace {

// Block 0 as the generation screen fills it: the company, the accountant, the regime, one
// establishment with a Brazilian supplier, a foreign customer, a unit and an item, and
// one account.
void PreencheBloco0(TBloco_0& b0) {
    // The New calls return a pointer to the register just created, and its fields are filled
    // through that pointer. Parents come before children: 0001 holds 0100 and 0140, and in the
    // layout the participants, units and items hang below an establishment.
    TRegistro0000* r = b0.Registro0000New();
    r->COD_VER = vlVersao320;
    r->TIPO_ESCRIT = tpEscrOriginal;
    r->IND_SIT_ESP = indNenhum;
    r->NOME = QStringLiteral("Comércio Exemplo Ltda");
    r->CNPJ = QStringLiteral("11222333000181");
    r->UF = QStringLiteral("SP");
    r->COD_MUN = 3550308;
    r->IND_NAT_PJ = indNatPJSocEmpresariaGeral;
    r->IND_ATIV = indAtivComercio;
    b0.Registro0001New()->IND_MOV = imComDados;
    TRegistro0100* c = b0.Registro0100New();
    c->NOME = QStringLiteral("Ana Contadora");
    c->CPF = QStringLiteral("52998224725");
    c->CRC = QStringLiteral("1SP123456");
    c->CEP = QStringLiteral("01310100");
    c->ENDERECO = QStringLiteral("Rua A");
    c->NUM = QStringLiteral("10");
    c->BAIRRO = QStringLiteral("Centro");
    c->FONE = QStringLiteral("1133334444");
    c->EMAIL = QStringLiteral("ana@exemplo.com.br");
    c->COD_MUN = 3550308;
    TRegistro0110* reg = b0.Registro0110New();
    reg->COD_INC_TRIB = codEscrOpIncCumulativo;
    reg->IND_APRO_CRED = indMetodoDeRateioProporcional;
    reg->COD_TIPO_CONT = codIndTipoConExclAliqBasica;
    reg->IND_REG_CUM = codRegimeCompetEscritDetalhada;
    TRegistro0140* e = b0.Registro0140New();
    e->COD_EST = QStringLiteral("1");
    // Name and CNPJ are taken from register 0000, so r has to be filled before this point and the
    // establishment stays the same company.
    e->NOME = r->NOME;
    e->CNPJ = r->CNPJ;
    e->UF = QStringLiteral("SP");
    e->IE = QStringLiteral("110042490114");
    e->COD_MUN = 3550308;
    TRegistro0150* f = b0.Registro0150New();
    f->COD_PART = QStringLiteral("1001");
    f->NOME = QStringLiteral("Fornecedor Alfa SA");
    f->COD_PAIS = QStringLiteral("01058");
    f->CNPJ = QStringLiteral("00000000000191");
    f->COD_MUN = 3550308;
    f->ENDERECO = QStringLiteral("Rua B");
    f->NUM = QStringLiteral("20");
    f->BAIRRO = QStringLiteral("Centro");
    // Unlike the supplier above, this participant gets no CNPJ, so the reference file also covers
    // a 0150 with that field left unset.
    TRegistro0150* x = b0.Registro0150New();
    x->COD_PART = QStringLiteral("2002");
    x->NOME = QStringLiteral("Cliente Exterior");
    x->COD_PAIS = QStringLiteral("00639");
    x->COD_MUN = 9999999;
    x->ENDERECO = QStringLiteral("Av. Corrientes");
    x->NUM = QStringLiteral("100");
    x->BAIRRO = QStringLiteral("Centro");
    TRegistro0190* u = b0.Registro0190New();
    u->UNID = QStringLiteral("UN");
    u->DESCR = QStringLiteral("Unidade");
    TRegistro0200* i = b0.Registro0200New();
    i->COD_ITEM = QStringLiteral("001");
    i->DESCR_ITEM = QStringLiteral("Arroz Tipo 1 5kg");
    i->COD_BARRA = QStringLiteral("7891234567895");
    // Refers to the unit declared in register 0190 above; change the two together.
    i->UNID_INV = QStringLiteral("UN");
    i->TIPO_ITEM = qelt::sped::tiMercadoriaRevenda;
    i->COD_NCM = QStringLiteral("10063021");
    i->COD_GEN = QStringLiteral("10");
    i->ALIQ_ICMS = 18.0;
    TRegistro0500* conta = b0.Registro0500New();
    conta->DT_ALT = QDate(2024, 1, 1);
    conta->COD_NAT_CC = ncgResultado;
    conta->IND_CTA = indCTAnalitica;
    conta->NIVEL = QStringLiteral("5");
    conta->COD_CTA = QStringLiteral("3.1.01.001");
    conta->NOME_CTA = QStringLiteral("Receita de Vendas");
}

} // namespace

TEST(SpedPisCofins, TheScreensFileMatchesItsHandWrittenReferenceAndTheOutsideFieldCounts) {
    // Needed before the counts: CamposDoLeiaute006 gives an empty list for a definition it cannot
    // open, and the loop below would skip such registers as if they had none.
    QELT_EXIGE_SHARED(QStringLiteral("oracles/sped/efd-contribuicoes/layouts/v006"));
    ArquivoEPC a(QDate(2024, 3, 1));
    PreencheBloco0(*a.s.Bloco_0());
    const QByteArray bytes = a.Grava();
    EXPECT_GOLDEN(bytes, "sped/golden/efd_contribuicoes_2024_03.txt");
    EXPECT_EQ(a.erros, QStringList());
    GuardaParaRecontagem(bytes, QStringLiteral("epc_tela_2024_03"), QStringLiteral("efd_contribuicoes"));
    // Counts the lines really compared, so that a run in which lines were skipped by mistake
    // cannot pass.
    int conferidas = 0;
    for (const QString& l : a.Linhas()) {
        // The line starts with a bar, so part 0 is empty and part 1 is the register code:
        // "|0990|3|" gives "0990".
        const QString reg = l.section(u'|', 1, 1);
        const int esperado = static_cast<int>(CamposDoLeiaute006(reg).size());
        // P100 is left out because its outside definition has more fields than the register; the
        // next test treats that case.
        if (esperado == 0 || reg == QLatin1String("P100")) continue;
        ++conferidas;
        // A line has two bars more than it has fields after the code: "|A001|1|" has three bars
        // and one field. The definition's list leaves out REG, so the two numbers compare
        // directly.
        EXPECT_EQ(static_cast<int>(l.count(u'|')) - 2, esperado) << l.toStdString();
    }
    // Block 0 gives ten lines here, with the two of 0150 counted apart, and the openings of A, C,
    // D, F, M, P and 1 give the other seven. Another record in PreencheBloco0 that has a
    // definition raises this number.
    EXPECT_EQ(conferidas, 17); // block 0 but 0990, and the opening registers
}

TEST(SpedPisCofins, RowNamesFollowTheOutsideDefinitionsOfLayout006) {
    QELT_EXIGE_SHARED(QStringLiteral("oracles/sped/efd-contribuicoes/layouts/v006"));
    auto todos = TBloco_0::CamposDosRegistros();
    todos += TBloco_A::CamposDosRegistros();
    todos += TBloco_D::CamposDosRegistros();
    todos += TBloco_P::CamposDosRegistros();
    todos += TBloco_I::CamposDosRegistros();
    todos += TBloco_M::CamposDosRegistros();
    // Registers without a definition are gathered instead of skipped, so a definition that goes
    // missing shows up in the last comparison.
    QStringList semDefinicao;
    for (const auto& [reg, campos] : todos) {
        const QStringList oraculo = CamposDoLeiaute006(reg);
        if (oraculo.isEmpty()) {
            semDefinicao << reg;
        } else if (reg == QLatin1String("P100")) {
            // the outside definition runs P110's four fields on after P100's; the Guia has eleven
            EXPECT_EQ(campos, oraculo.mid(0, 11)) << reg.toStdString();
            // Eleven fields of P100 plus four of P110. If the outside definition changes, this
            // fails and shows that the special case has to be looked at again.
            EXPECT_EQ(oraculo.size(), 15);
        } else {
            // Compares the lists whole, so a field in the wrong position fails as well as a
            // missing or misnamed one.
            EXPECT_EQ(campos, oraculo) << reg.toStdString();
        }
    }
    EXPECT_EQ(semDefinicao, QStringList({"0900"}));
}

TEST(SpedPisCofins, OnlyBlock0GivesEmptyPairsAndExactTotalsOnEachSideOf2025) {
    // The last month with block P and the first one without it.
    for (const QDate ini : {QDate(2024, 12, 1), QDate(2025, 1, 1)}) {
        ArquivoEPC a(ini);
        a.s.Bloco_0()->Registro0000New()->CNPJ = QStringLiteral("11222333000181");
        a.s.Bloco_0()->Registro0001New()->IND_MOV = imSemDados;
        a.s.Bloco_I()->RegistroI001New()->IND_MOV = imSemDados;
        const QByteArray bytes = a.Grava();
        GuardaParaRecontagem(bytes, QStringLiteral("epc_so_bloco0_%1").arg(ini.year()),
                             QStringLiteral("efd_contribuicoes"));
        const bool comP = ini.year() < 2025;
        // The list fixes the order of the registers as well as their counts. There is one 9900
        // line for each register code in the file, including 9900 itself: 13 codes here, 2 for
        // block P, 2 for block 1 and 4 for block 9 make 21, or 19 without P.
        QStringList esperadas = {"0000=1", "0001=1", "0990=1", "A001=1", "A990=1", "C001=1", "C990=1",
                                 "D001=1", "D990=1", "F001=1", "F990=1", "M001=1", "M990=1"};
        if (comP)
            esperadas << "P001=1"
                      << "P990=1";
        esperadas << "1001=1"
                  << "1990=1"
                  << "9001=1" << QStringLiteral("9900=%1").arg(comP ? 21 : 19) << "9990=1"
                  << "9999=1";
        EXPECT_EQ(a.Contagens(), esperadas) << ini.year();
        // The closing line counts itself: 0000, 0001 and 0990 make three.
        EXPECT_EQ(a.De("0990"), QStringList({"|0990|3|"}));
        EXPECT_EQ(a.De("A001"), QStringList({"|A001|1|"}));
        EXPECT_EQ(a.De("A990"), QStringList({"|A990|2|"}));
        EXPECT_EQ(a.De("P990"), comP ? QStringList({"|P990|2|"}) : QStringList());
        // Counts 9001, the 9900 lines, 9990 and also 9999: 1 + 21 + 1 + 1 = 24 with block P, 1 +
        // 19 + 1 + 1 = 22 without it.
        EXPECT_EQ(a.De("9990"), QStringList({QStringLiteral("|9990|%1|").arg(comP ? 24 : 22)}));
        // The total includes the 9999 line itself, so it equals the number of lines read back.
        EXPECT_EQ(a.De("9999"), QStringList({QStringLiteral("|9999|%1|").arg(a.Linhas().size())}));
        EXPECT_TRUE(a.De("I001").isEmpty());
    }
}

TEST(SpedPisCofins, FirstChecksGoToOnErrorWithDayFirstDatesAndTheFileIsComplete) {
    // Starting on the 2nd breaks the rule that the period begins on the first day of a month.
    ArquivoEPC a(QDate(2024, 3, 2));
    a.s.SetDT_FIN(QDate(2024, 4, 30));
    // Sets the current date to 15 April, which puts the final date of 30 April in the future. It
    // has to be set before Grava, and it keeps the result independent of the day the test runs.
    a.relogio = qelt::os::TRelogioManual(QDateTime(QDate(2024, 4, 15), QTime(9, 0)));
    a.Grava();
    EXPECT_EQ(
        a.erros,
        QStringList({"CHECAGEM INICIAL: A data inicial deve corresponder ao primeiro dia do mês informado!",
                     "CHECAGEM INICIAL: A data final \"30/04/2024\" não pode ser superior a data atual "
                     "\"15/04/2024\"!"}));
    // Both complaints are only reports: writing goes on, and the closing total matches the lines
    // of a complete file.
    EXPECT_EQ(a.De("9999"), QStringList({QStringLiteral("|9999|%1|").arg(a.Linhas().size())}));

    // with no handler bound the same file goes out without a word
    ArquivoEPC calado(QDate(2024, 3, 2));
    // Takes away the handler that fills erros, so the list stays empty although the start date is
    // wrong again. The 0000 line shows that the file was still written.
    calado.s.SetOnError({});
    calado.Grava();
    EXPECT_TRUE(calado.erros.isEmpty());
    EXPECT_EQ(calado.De("0000").size(), 1);

    // 1 March is a first day and 29 February 2024 a last day, so the order of the two dates is the
    // one thing left to report.
    ArquivoEPC invertido(QDate(2024, 3, 1));
    invertido.s.SetDT_FIN(QDate(2024, 2, 29));
    invertido.Grava();
    EXPECT_EQ(invertido.erros,
              QStringList({"CHECAGEM INICIAL: A data final deve se maior que a data inicial!"}));
    // One day short of the end of March, with a valid start and the right order, so just the
    // last-day message is expected.
    ArquivoEPC meio(QDate(2024, 3, 1));
    meio.s.SetDT_FIN(QDate(2024, 3, 30));
    meio.Grava();
    EXPECT_EQ(
        meio.erros,
        QStringList({"CHECAGEM INICIAL: A data final deve corresponder ao último dia do mês informado!"}));
}

TEST(SpedPisCofins, WhatRaisesLeavesNoFileAndNoRegisters) {
    // a layout version without a code: the file stops at register 0000
    ArquivoEPC a(QDate(2024, 3, 1));
    // Registro0000() is used without a New before it: the register is already there in a new
    // component. The value 7 has no code, so the conversion raises while the first line is being
    // made.
    a.s.Bloco_0()->Registro0000()->COD_VER = static_cast<TVizeVersaoLeiauteSPEDContribuicoes>(7);
    a.s.Bloco_0()->Registro0001New()->IND_MOV = imComDados;
    a.s.Bloco_0()->Registro0140New();
    a.s.Bloco_A()->RegistroA001New()->IND_MOV = imComDados;
    EXPECT_EQ(FalhaDe([&] { a.s.SaveFileTXT(); }),
              "Valor informado inválido para ser convertido em TVizeCodVer");
    // Neither a partial file nor a temporary one may stay in the folder.
    EXPECT_EQ(a.Arquivos(), QStringList());
    // The failed run has thrown the registers away: the 0140 added above is gone and A001 is back
    // to saying it has no data. A caller has to fill the blocks again before another try.
    EXPECT_EQ(a.s.Bloco_0()->Registro0001()->Registro0140.Count(), 0);
    EXPECT_EQ(a.s.Bloco_A()->RegistroA001()->IND_MOV, imSemDados);
    // The failure also ends the generation, so a block cannot be written on its own until
    // IniciaGeracao runs again.
    EXPECT_EQ(FalhaDe([&] { a.s.WriteBloco_0(); }), "Métodos \"IniciaGeracao\" não foi executado");

    // a file of an earlier run stays as it was
    QFile anterior(a.Nome());
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.write("anterior\r\n");
    anterior.close();
    // The bad version is set again because the failed run reset the registers. This time it lies
    // below the first value.
    a.s.Bloco_0()->Registro0000()->COD_VER = static_cast<TVizeVersaoLeiauteSPEDContribuicoes>(-1);
    // That it raises is enough here; the wording was compared above.
    EXPECT_NE(FalhaDe([&] { a.s.SaveFileTXT(); }), "<nada>");
    // The earlier content is unchanged, byte for byte, so a failed run does not empty or cut the
    // file it was meant to replace.
    EXPECT_EQ(a.Bytes(), QByteArray("anterior\r\n"));
    EXPECT_EQ(a.Arquivos(), QStringList({"SPC.txt"}));

    // Settings without which no file can be made. A name of blanks counts as missing, and name and
    // folder share one message.
    const struct {
        std::function<void(ArquivoEPC&)> ajuste;
        const char* mensagem;
    } faltas[] = {
        {[](ArquivoEPC& x) { x.s.SetDT_INI(QDate()); },
         "Informe a data inicial das informações contidas no arquivo!"},
        {[](ArquivoEPC& x) { x.s.SetDT_FIN(QDate()); },
         "Informe a data final das informações contidas no arquivo!"},
        {[](ArquivoEPC& x) { x.s.SetArquivo(QStringLiteral(" ")); },
         "Caminho ou nome do arquivo não informado!"},
        {[](ArquivoEPC& x) { x.s.SetPath(QString()); }, "Caminho ou nome do arquivo não informado!"},
    };
    // A new component for each case, because a refused run clears the registers. They are filled
    // before the setting is spoiled, so that there is something to lose.
    for (const auto& f : faltas) {
        ArquivoEPC x(QDate(2024, 3, 1));
        x.s.Bloco_0()->Registro0001New()->IND_MOV = imComDados;
        x.s.Bloco_0()->Registro0100New()->NOME = QStringLiteral("Ana");
        f.ajuste(x);
        EXPECT_EQ(FalhaDe([&] { x.s.SaveFileTXT(); }), QString::fromUtf8(f.mensagem));
        // Registers are dropped even when the refusal comes from a missing setting.
        EXPECT_EQ(x.s.Bloco_0()->Registro0001()->Registro0100.Count(), 0) << f.mensagem;
        EXPECT_EQ(x.Arquivos(), QStringList()) << f.mensagem;
    }
}

TEST(SpedPisCofins, SettingsFileNameAndRepeatedFiles) {
    ArquivoEPC a(QDate(2024, 3, 1));
    // A name that carries a folder is split: the last part becomes Arquivo, and the rest, with its
    // closing slash, replaces Path.
    a.s.SetArquivo(a.dir.path() + QStringLiteral("/sub/11222333000181_SPC_32024.txt"));
    EXPECT_EQ(a.s.Arquivo(), "11222333000181_SPC_32024.txt");
    EXPECT_EQ(a.s.Path(), a.dir.path() + QStringLiteral("/sub/"));
    // The blanks around the folder are trimmed and the missing slash is added, so that name and
    // path can simply be joined.
    a.s.SetPath(QStringLiteral("  ") + a.dir.path() + QStringLiteral("  "));
    EXPECT_EQ(a.s.Path(), a.dir.path() + u'/');
    // Goes back to the file name the other tests write under before anything is generated.
    a.s.SetArquivo(QStringLiteral("SPC.txt"));
    EXPECT_EQ(a.s.LinhasBuffer(), 1000);
    EXPECT_EQ(a.s.Delimitador(), "|");
    EXPECT_EQ(a.s.CurMascara(), "#0.00");
    EXPECT_TRUE(a.s.TrimString());

    PreencheBloco0(*a.s.Bloco_0());
    const QByteArray primeiro = a.Grava();
    // a second file from the same component: block 0 as freshly created, with no dates
    const QByteArray segundo = a.Grava();
    EXPECT_NE(primeiro, segundo);
    // De now reads the second file. The company data of the first is gone from 0000, which shows
    // that the first run left nothing behind for the next one.
    EXPECT_EQ(a.De("0000"), QStringList({"|0000|001|0|0|||||||0000000||00|0|"}));
    EXPECT_EQ(a.De("A001"), QStringList({"|A001|1|"}));

    // one line to the buffer: the same bytes as a thousand
    ArquivoEPC um(QDate(2024, 3, 1));
    um.s.SetLinhasBuffer(1);
    PreencheBloco0(*um.s.Bloco_0());
    // Same start date and same block 0 in another component, so the size of the buffer is the one
    // difference between the two files.
    EXPECT_EQ(um.Grava(), primeiro);
}

TEST(SpedPisCofins, BlocksAAndCLeftOpenAreClosedOnceByTheBlocksAfterThem) {
    ArquivoEPC a(QDate(2024, 3, 1));
    a.s.Bloco_A()->RegistroA001New()->IND_MOV = imComDados;
    a.s.Bloco_C()->RegistroC001New()->IND_MOV = imComDados;
    a.s.Bloco_A()->RegistroA010New()->CNPJ = QStringLiteral("11222333000181");
    a.s.Bloco_C()->RegistroC010New()->CNPJ = QStringLiteral("11222333000181");
    // Blocks written by hand need this call first; without it WriteBloco_A would raise, as an
    // earlier test shows for block 0.
    a.s.IniciaGeracao();
    // False leaves the block open for more records. The second call must not write A001 or A010
    // again, which the counts below would show.
    a.s.WriteBloco_A(false);
    a.s.WriteBloco_A(false);
    EXPECT_FALSE(a.s.Bloco_A()->Gravado);
    a.s.WriteBloco_C(false);
    EXPECT_TRUE(a.s.Bloco_A()->Gravado); // C pulls A, closed
    EXPECT_FALSE(a.s.Bloco_C()->Gravado);
    // Grava completes a generation already under way: block C is still open here and gets its
    // closing line now.
    const QByteArray bytes = a.Grava();
    EXPECT_EQ(a.De("A001"), QStringList({"|A001|0|"}));
    // A001, A010 and A990 make three. A register repeated by the second call, or a block closed
    // twice, would change this number or the list of lines.
    EXPECT_EQ(a.De("A990"), QStringList({"|A990|3|"}));
    EXPECT_EQ(a.De("C001"), QStringList({"|C001|0|"}));
    EXPECT_EQ(a.De("C990"), QStringList({"|C990|3|"}));
    EXPECT_TRUE(a.Contagens().contains("C001=1"));
    GuardaParaRecontagem(bytes, QStringLiteral("epc_blocos_abertos"), QStringLiteral("efd_contribuicoes"));
}

// The authority's validator takes "0" only over records and "1" only over none: the opening
// line says what the block holds, whatever the caller set.
TEST(SpedPisCofins, OpeningIndicatorFollowsWhatEachBlockHolds) {
    {
        // These five blocks are announced with data but hold nothing below their opening register,
        // so the indicator has to come out as 1.
        ArquivoEPC a(QDate(2024, 3, 1));
        PreencheBloco0(*a.s.Bloco_0());
        a.s.Bloco_A()->RegistroA001New()->IND_MOV = imComDados;
        a.s.Bloco_C()->RegistroC001New()->IND_MOV = imComDados;
        a.s.Bloco_D()->RegistroD001New()->IND_MOV = imComDados;
        a.s.Bloco_F()->RegistroF001New()->IND_MOV = imComDados;
        a.s.Bloco_1()->Registro1001New()->IND_MOV = imComDados;
        a.Grava();
        for (const char* reg : {"A001", "C001", "D001", "F001", "1001"})
            EXPECT_EQ(a.De(QLatin1String(reg)),
                      QStringList({u'|' + QLatin1String(reg) + QStringLiteral("|1|")}));
    }
    // The opposite case: announced as empty, but with an establishment below the opening. The
    // indicator becomes 0, and the record is written, not dropped to suit the announcement.
    ArquivoEPC a(QDate(2024, 3, 1));
    PreencheBloco0(*a.s.Bloco_0());
    a.s.Bloco_A()->RegistroA001New()->IND_MOV = imSemDados;
    a.s.Bloco_A()->RegistroA010New()->CNPJ = QStringLiteral("11222333000181");
    a.s.Bloco_D()->RegistroD001New()->IND_MOV = imSemDados;
    a.s.Bloco_D()->RegistroD010New()->CNPJ = QStringLiteral("11222333000181");
    a.Grava();
    EXPECT_EQ(a.De("A001"), QStringList({"|A001|0|"}));
    EXPECT_EQ(a.De("A010"), QStringList({"|A010|11222333000181|"}));
    EXPECT_EQ(a.De("D001"), QStringList({"|D001|0|"}));
    EXPECT_EQ(a.De("D010"), QStringList({"|D010|11222333000181|"}));
}
