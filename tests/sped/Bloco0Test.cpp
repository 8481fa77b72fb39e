/*
 * Checks the block 0 writer by exact lines, counters and error messages, without touching the
 * disk. Bloco derives from TBloco_0 and opens registers 0000 and 0001; a test adds registers,
 * calls Escreve, and inspects Conteudo, the counters and erros, which are filled during writing.
 * Child registers attach to the parent created last, so the order of the New calls shapes the
 * expected output. One test goes through TVizeSPEDFiscal instead, to show that handlers set on the
 * component reach its block.
 */
#include "sped/EFDBloco_0_Class.h"
#include "sped/SpedFiscal.h"
#include "support/Mensagem.h"

#include <gtest/gtest.h>

using namespace qelt::sped;

namespace {

// Block 0 alone, set up as the component sets its blocks, with its lines kept in memory.
struct Bloco : TBloco_0 {
    QStringList erros;
    explicit Bloco(QDate ini = QDate(2024, 3, 1), QDate fim = QDate(2024, 3, 31)) {
        Delimitador = QStringLiteral("|");
        TrimString = true;
        CurMascara = QStringLiteral("#0.00");
        DT_INI = ini;
        DT_FIN = fim;
        // The handler keeps this, so a Bloco has to stay where it was constructed; a copy would go
        // on reporting into the first object's list.
        OnError = [this](const QString& m) { erros << m; };
        Registro0000New()->IND_ATIV = atOutros;
        // The period lives both in the block and in its 0000 register, and the two are kept equal
        // here. The block's own dates are enough to open the gate of 0500, as the holder test
        // shows without any 0000.
        Registro0000()->DT_INI = ini;
        Registro0000()->DT_FIN = fim;
        Registro0001New()->IND_MOV = imComDados;
    }
    // The order matters: 0001 brings the lists below it, and 0990 comes last because it carries
    // the count of lines, itself included.
    QStringList Escreve() {
        WriteRegistro0000();
        WriteRegistro0001();
        WriteRegistro0990();
        return Conteudo;
    }
    // Matches the code with both delimiters, so a code appearing in a later field is not taken for
    // a register. Gives an empty list when nothing was written.
    QStringList LinhasDe(const QString& reg) {
        QStringList out;
        for (const QString& l : Conteudo)
            if (l.startsWith('|' + reg + '|')) out << l;
        return out;
    }
};

using qelt::test::MensagemDe;

} // namespace

TEST(Bloco0, Register0000CodesAndMinimalCount) {
    Bloco b;
    b.Registro0001()->IND_MOV = imSemDados;
    b.Registro0000()->COD_VER = vlVersao117;
    b.Registro0000()->IND_PERFIL = pfNenhum;
    b.Registro0000()->COD_FIN = raSubstituto;
    b.Escreve();
    // The line starts with a delimiter, so section 0 is empty, section 1 is the register code and
    // the fields begin at section 2.
    EXPECT_EQ(b.Conteudo[0].section('|', 2, 3), "018|1");
    EXPECT_EQ(b.Conteudo[0].section('|', 14, 15), "|1"); // IND_PERFIL empty, IND_ATIV 1
    // Without data even 0005 and 0100 are left out, so the count is 3: 0000, 0001 and 0990.
    EXPECT_EQ(b.Conteudo.mid(1), QStringList({"|0001|1|", "|0990|3|"}));
    EXPECT_EQ(b.Registro0990()->QTD_LIN_0, 3);
}

TEST(Bloco0, WithoutDataTheListsAreNotWritten) {
    Bloco b;
    b.Registro0150New()->COD_PART = QStringLiteral("P1");
    b.Registro0190New()->UNID = QStringLiteral("UN");
    b.Registro0001()->IND_MOV = imSemDados;
    b.Escreve();
    EXPECT_EQ(b.Conteudo.mid(1), QStringList({"|0001|1|", "|0990|3|"}));
    // The counters tell how many registers were written, not how many the tree holds: both lists
    // have one entry here.
    EXPECT_EQ(b.Registro0150Count, 0);
    EXPECT_EQ(b.Registro0190Count, 0);
}

TEST(Bloco0, EntityChecksReportAndStillWrite) {
    Bloco b;
    TRegistro0000* r = b.Registro0000();
    // Differs from the valid 11222333000181 in the last check digit alone.
    r->CNPJ = QStringLiteral("11222333000182");
    r->CPF = QStringLiteral("123");
    r->UF = QStringLiteral("XX");
    r->IE = QStringLiteral("1");
    r->COD_MUN = 9999998;
    b.Registro0100New(); // accountant without name or documents
    b.Escreve();
    // Messages come in writing order: the entity, then 0005, then the accountant. The test never
    // creates 0005, yet it is checked and written, its CEP being compared with the UF given in
    // 0000.
    EXPECT_EQ(b.erros,
              QStringList({
                  "(0-0000) ENTIDADE: O CNPJ \"11222333000182\" digitado é inválido!",
                  "(0-0000) ENTIDADE: O CPF \"123\" digitado é inválido!",
                  "(0-0000) ENTIDADE: A UF \"XX\" digitada é inválido!",
                  "(0-0000) ENTIDADE: A inscrição estadual \"1\" digitada é inválida!",
                  "(0-0000) ENTIDADE: O código do município \"9999998\" digitado é inválido!",
                  "(0-0005) COMPLEMENTO DA ENTIDADE \"\": O CEP \"\" digitada é inválido para a unidade "
                  "de federação \"XX\"!",
                  "(0-0100) CONTADOR: , o código do município \"0\" digitado é inválido!",
                  "(0-0100) CONTADOR: O nome do contabilista/escritório de contabilidade é obrigatório!",
                  "(0-0100) CONTADOR: , o campo EMAIL é obrigatório!",
              }));
    // Rejected values are reported but still go out exactly as entered.
    EXPECT_TRUE(b.Conteudo[0].startsWith("|0000|001|0|01032024|31032024||11222333000182|123|XX|1|9999998|"));
    // The empty CEP is filled up to eight zeros, while the other empty fields stay empty.
    EXPECT_EQ(b.LinhasDe("0005"), QStringList({"|0005||00000000||||||||"}));
}

TEST(Bloco0, ParticipantsWithChangesCountsAndChecks) {
    Bloco b;
    TRegistro0150* p = b.Registro0150New();
    p->COD_PART = QStringLiteral("P1");
    p->NOME = QStringLiteral("Nacional");
    p->COD_PAIS = QStringLiteral("01058");
    p->CPF = QStringLiteral("52998224724");
    p->COD_MUN = 3550308;
    TRegistro0175* alt = b.Registro0175New();
    alt->DT_ALT = QDate(2024, 2, 10); // outside the period
    // Written with two digits: "3" becomes "03".
    alt->NR_CAMPO = QStringLiteral("3");
    alt->CONT_ANT = QStringLiteral("Antigo");
    p = b.Registro0150New();
    p->COD_PART = QStringLiteral("P2");
    // Both "01058" and "1058" keep the municipality that was entered; with "00132" below, 3550308
    // is written as 9999999. The country code itself is not padded.
    p->COD_PAIS = QStringLiteral("1058");
    p->COD_MUN = 3304557;
    p->ENDERECO = QStringLiteral("Rua");
    p = b.Registro0150New();
    p->COD_PART = QStringLiteral("P3");
    p->NOME = QStringLiteral("Estrangeiro");
    p->COD_PAIS = QStringLiteral("00132");
    p->COD_MUN = 3550308;
    p->ENDERECO = QStringLiteral("Street");
    b.Escreve();

    // Skips 0000, 0001, 0005 and 0100. The 0175 line follows P1 because it was created before P2
    // became the latest 0150.
    EXPECT_EQ(b.Conteudo.mid(4, 4),
              QStringList({"|0150|P1|Nacional|01058||52998224724||3550308||||||", "|0175|10022024|03|Antigo|",
                           "|0150|P2||1058||||3304557||Rua||||",
                           "|0150|P3|Estrangeiro|00132||||9999999||Street||||"}));
    EXPECT_EQ(b.Registro0150Count, 3);
    EXPECT_EQ(b.Registro0175Count, 1);
    // The bare 0000 and 0100 registers report errors of their own, which are filtered out. The
    // address message is prefixed (0-150), hence the extra pattern.
    QStringList participantes;
    for (const QString& m : b.erros)
        if (m.contains("(0-0150)") || m.contains("(0-150)") || m.contains("(0-0175)")) participantes << m;
    EXPECT_EQ(participantes,
              QStringList({
                  "(0-0150) P1-Nacional, o CPF \"52998224724\" digitado é inválido!",
                  "(0-150) O Endereço do participante \"P1 - Nacional - CPF/CNPJ 52998224724\" é "
                  "obrigatório!",
                  "(0-0175) ALTERAÇÃO NO CADASTRO DE CLIENTES/FORNECEDORES: A data da alteração deve "
                  "estar no intervalo de: 01/03/2024 a 31/03/2024!",
                  "(0-0150) O nome do participante com CPF/CNPJ  é obrigatório!",
              }));
}

TEST(Bloco0, ChildWithoutParentRaisesAndLeavesTheTreeUnchanged) {
    Bloco b;
    EXPECT_EQ(MensagemDe([&] { b.Registro0175New(); }),
              "O registro 0175 deve ser filho do registro 0150, e não existe nenhum 0150 pai!");
    for (const char* filho : {"0205", "0206", "0210", "0220", "0221"}) {
        const QString esperado =
            QStringLiteral("O registro %1 deve ser filho do registro 0200, e não existe nenhum 0200 pai!")
                .arg(filho);
        const QString f = QString::fromLatin1(filho);
        // Called twice for each child, once for the message and once for the exception type. That
        // works because a refused call adds nothing, so the second one meets the same empty list.
        auto chamada = [&] {
            if (f == "0205") b.Registro0205New();
            if (f == "0206") b.Registro0206New();
            if (f == "0210") b.Registro0210New();
            if (f == "0220") b.Registro0220New();
            if (f == "0221") b.Registro0221New();
        };
        EXPECT_EQ(MensagemDe(chamada), esperado);
        EXPECT_THROW(chamada(), EVizeSPEDFiscalException);
    }
    // 0305 is the exception among the children: with no 0300 present, the error is the list's
    // EListError.
    EXPECT_THROW(b.Registro0305New(), EListError);
    // A refused child must not create the missing parent on its own.
    EXPECT_EQ(b.Registro0001()->Registro0150.Count(), 0);
    EXPECT_EQ(b.Registro0001()->Registro0200.Count(), 0);
    // Singletons come back as the same object.
    EXPECT_EQ(b.Registro0005New(), b.Registro0005New());
    EXPECT_EQ(b.Registro0000New(), b.Registro0000());
}

TEST(Bloco0, ItemsFollowPeriodAndLayoutVersion) {
    // Expected counts include the register code as a field. Going down the rows, 0200 gains a
    // field in 2017, 0220 gains one in 2021, and 0221 is first written in 2023. Period and version
    // advance together, so a row does not tell which of them made the difference.
    struct Caso {
        QDate ini;
        TVizeVersaoLeiauteSPEDFiscal versao;
        int campos0200, campos0220, linhas0221;
    } casos[] = {
        {QDate(2016, 12, 1), vlVersao110, 12, 3, 0},
        {QDate(2017, 1, 1), vlVersao114, 13, 3, 0},
        {QDate(2021, 1, 1), vlVersao115, 13, 4, 0},
        {QDate(2023, 1, 1), vlVersao116, 13, 4, 1},
    };
    for (const Caso& c : casos) {
        Bloco b(c.ini, c.ini.addMonths(1).addDays(-1));
        b.Registro0000()->COD_VER = c.versao;
        TRegistro0200* i = b.Registro0200New();
        i->COD_ITEM = QStringLiteral("X");
        i->COD_GEN = QStringLiteral("7");
        i->CEST = QStringLiteral("0100100");
        TRegistro0220* conv = b.Registro0220New();
        conv->UNID_CONV = QStringLiteral("CX");
        conv->FAT_CONV = 6;
        conv->COD_BARRA = QStringLiteral("789");
        // Created in each case, even where the layout has no such line; there it must be neither
        // written nor counted.
        b.Registro0221New()->QTDE_CONTIDA = 1.5;
        b.Escreve();
        const QString l = b.LinhasDe("0200").value(0);
        // Delimiters enclose the fields, so there is one more of them than fields: "|0206|X|" has
        // three and two fields.
        EXPECT_EQ(l.count('|') - 1, c.campos0200) << l.toStdString();
        EXPECT_EQ(l.section('|', 10, 10), "07");
        EXPECT_EQ(i->COD_GEN, "07"); // stored back into the register
        EXPECT_EQ(b.LinhasDe("0220").value(0).count('|') - 1, c.campos0220);
        EXPECT_EQ(b.LinhasDe("0221").size(), c.linhas0221);
        EXPECT_EQ(b.Registro0221Count, c.linhas0221);
        EXPECT_EQ(b.Registro0220Count, 1);
        // The bare 0000 and 0100 registers may report errors; a message that mentions 0200 is what
        // fails the test.
        EXPECT_TRUE(b.erros.isEmpty() || !b.erros.join("").contains("0200"));
    }
}

TEST(Bloco0, AssetsAccountsAndTheirGates) {
    // One month on each side of the gate, which opens on 2010-07-01.
    for (const QDate ini : {QDate(2010, 6, 1), QDate(2010, 7, 1)}) {
        Bloco b(ini, ini.addMonths(1).addDays(-1));
        b.Registro0300New()->COD_IND_BEM = QStringLiteral("B1");
        TRegistro0305* uso = b.Registro0305New();
        uso->COD_CCUS = QStringLiteral("CC");
        uso->FUNC = QStringLiteral("Uso");
        b.Registro0300New()->COD_IND_BEM = QStringLiteral("B2");
        b.Registro0305New()->COD_CCUS = QStringLiteral("CC"); // no FUNC: not written
        TRegistro0500* conta = b.Registro0500New();
        conta->COD_NAT_CC = QStringLiteral("07");
        conta->IND_CTA = QStringLiteral("X");
        int eventos = 0;
        b.OnWriteRegistro0500 = [&](QString&) { ++eventos; };
        b.Registro0600New()->COD_CCUS = QStringLiteral("CC");
        b.Escreve();
        // Four lines depend on it: two 0300, the one 0305 that has FUNC, and one 0500.
        const bool aberto = ini >= QDate(2010, 7, 1);
        EXPECT_EQ(b.LinhasDe("0300").size(), aberto ? 2 : 0);
        EXPECT_EQ(b.LinhasDe("0305"), aberto ? QStringList({"|0305|CC|Uso|0|"}) : QStringList());
        EXPECT_EQ(b.Registro0305Count, aberto ? 1 : 0);
        EXPECT_EQ(b.Registro0300Count, aberto ? 2 : 0);
        EXPECT_EQ(b.LinhasDe("0500"), aberto ? QStringList({"|0500||07|X||||"}) : QStringList());
        // A register held back by the gate fires no write event, and as the next checks show, it
        // is not validated either.
        EXPECT_EQ(eventos, aberto ? 1 : 0);
        EXPECT_EQ(
            b.erros.contains("(0-0500) O indicador \"X\" do tipo de conta, deve ser informado  S ou A!"),
            aberto);
        EXPECT_EQ(b.erros.contains(
                      "(0-0500) O código da natureza da conta/grupo de contas \"07\" digitado é inválido!"),
                  aberto);
        // 0600 is written in both periods, so the gate does not cover it.
        EXPECT_EQ(b.LinhasDe("0600").size(), 1);
        // 0000, 0001, 0990, 0005, 0100, 0600 and the gated lines.
        EXPECT_EQ(b.Registro0990()->QTD_LIN_0, 6 + (aberto ? 4 : 0));
    }
}

TEST(Bloco0, LocalizaRegistroByTheKeyOfEachList) {
    Bloco b;
    TRegistro0150* p = b.Registro0150New();
    p->COD_PART = QStringLiteral("52998224725"); // a code that looks like a CPF
    p = b.Registro0150New();
    p->COD_PART = QStringLiteral("P2");
    p->CPF = QStringLiteral("11144477735");
    p->CNPJ = QStringLiteral("11222333000181");
    // A reference, not a copy, so the participant P3 added further down is found through it as
    // well.
    const TRegistro0150List& lista = b.Registro0001()->Registro0150;
    EXPECT_TRUE(lista.LocalizaRegistro(QStringLiteral("11144477735")));
    EXPECT_FALSE(lista.LocalizaRegistro(QStringLiteral("52998224725"))); // 11 characters: by CPF only
    EXPECT_TRUE(lista.LocalizaRegistro(QStringLiteral("11222333000181")));
    EXPECT_TRUE(lista.LocalizaRegistro(QStringLiteral("P2")));
    EXPECT_FALSE(lista.LocalizaRegistro(QStringLiteral("p2")));
    // a participant stored with its punctuation, found by the bare digits and the other way round
    p = b.Registro0150New();
    p->COD_PART = QStringLiteral("P3");
    p->CNPJ = QStringLiteral("12.345.678/0001-95");
    p->CPF = QStringLiteral("529.982.247-25");
    // Punctuation is ignored for documents, whichever side has it: the bare key finds the stored
    // "12.345.678/0001-95" and "111.444.777-35" finds the stored 11144477735. 52998224725, not
    // found above, now matches the CPF of P3. A CPF one digit short finds nothing, and "P-3" does
    // not match the code P3.
    const struct {
        const char* chave;
        bool achado;
    } documentos[] = {
        {"12345678000195", true},      {"12.345.678/0001-95", true}, {"52998224725", true},
        {"529.982.247-25", true},      {"111.444.777-35", true},     {"11.222.333/0001-81", true},
        {"12.345.678/0001-96", false}, {"529.982.247-2", false},     {"P-3", false},
    };
    for (const auto& d : documentos)
        EXPECT_EQ(lista.LocalizaRegistro(QString::fromLatin1(d.chave)), d.achado) << d.chave;

    b.Registro0190New()->UNID = QStringLiteral("KG");
    EXPECT_TRUE(b.Registro0001()->Registro0190.LocalizaRegistro(QStringLiteral("KG")));
    TRegistro0450* inf = b.Registro0450New();
    inf->COD_INF = QStringLiteral("A");
    inf->TXT = QStringLiteral("Texto A");
    inf = b.Registro0450New();
    inf->COD_INF = QStringLiteral("B");
    inf->TXT = QStringLiteral("Texto B");
    const TRegistro0450List& l450 = b.Registro0001()->Registro0450;
    // The flag selects the field: true searches TXT, false searches COD_INF. The result is the
    // position as text, counted from 1, or an empty string when nothing matches; the overload
    // without a flag answers yes or no by code.
    EXPECT_EQ(l450.LocalizaRegistro(QStringLiteral("Texto B"), true), "2");
    EXPECT_EQ(l450.LocalizaRegistro(QStringLiteral("A"), false), "1");
    EXPECT_EQ(l450.LocalizaRegistro(QStringLiteral("Texto B"), false), "");
    EXPECT_TRUE(l450.LocalizaRegistro(QStringLiteral("B")));
    // Items counts from 0, unlike the positions above, so with two registers index 2 is already
    // out of range.
    EXPECT_THROW(l450.Items(2), EListError);
}

TEST(Bloco0, WriteEventsChangeAddAndDropLines) {
    Bloco b;
    b.Registro0200New()->COD_ITEM = QStringLiteral("1");
    b.Registro0206New()->COD_COMB = QStringLiteral("X");
    b.Registro0200New()->COD_ITEM = QStringLiteral("2");
    b.OnBeforeWriteRegistro0200 = [](QString& l) { l = QStringLiteral("|ANTES"); };
    b.OnWriteRegistro0200 = [](QString& l) {
        if (l.startsWith("|0200|2|")) l.clear(); // dropped, still counted
    };
    int antes0206 = 0;
    b.OnBeforeWriteRegistro0206 = [&](QString&) { ++antes0206; };
    b.OnAfterWriteRegistro0990 = [](QString& l) { l = QStringLiteral("|FIM|"); };
    b.Escreve();
    // The closing delimiter is added after the handler, so "|ANTES" ends as "|ANTES|" and "|FIM|"
    // as "|FIM||". The 8 in 0990 covers 0000, 0001, 0005, 0100, two 0200, one 0206 and 0990
    // itself: the dropped item counts, the two added lines do not.
    EXPECT_EQ(b.Conteudo.mid(4),
              QStringList({"|ANTES|", "|0200|1|||||00|||||||", "|0206|X|", "|0990|8|", "|FIM||"}));
    EXPECT_EQ(antes0206, 2); // once per item, also for an item without 0206
    EXPECT_EQ(b.Registro0200Count, 2);
}

TEST(Bloco0, HolderEventsReachTheBlockWriter) {
    TVizeSPEDFiscal s;
    QStringList vistas;
    s.EventsBloco_0()->OnWriteRegistro0500 = [&](QString& l) { vistas << l; };
    EXPECT_TRUE(static_cast<bool>(s.EventsBloco_0()->OnWriteRegistro0500));
    TBloco_0& b = *s.Bloco_0();
    // Past the July 2010 gate, without which no 0500 would be written and the handler would see
    // nothing.
    b.DT_INI = QDate(2024, 1, 1);
    b.Registro0001New()->IND_MOV = imComDados;
    for (const char* cta : {"1.1", "1.2"}) {
        TRegistro0500* c = b.Registro0500New();
        c->COD_NAT_CC = QStringLiteral("01");
        c->IND_CTA = QStringLiteral("S");
        c->COD_CTA = QString::fromLatin1(cta);
    }
    b.WriteRegistro0001();
    // The handler receives the line before its closing delimiter: the last bar here precedes the
    // empty final field, and the finished line would have one more.
    EXPECT_EQ(vistas, QStringList({"|0500||01|S||1.1|", "|0500||01|S||1.2|"}));
}

TEST(Bloco0, LimpaRegistrosStartsAfresh) {
    Bloco b;
    b.Registro0150New();
    b.Registro0175New();
    b.Escreve();
    // Runs after a write, so that registers, counters and output lines are all there to be
    // cleared.
    b.LimpaRegistros();
    EXPECT_EQ(b.Registro0150Count, 0);
    EXPECT_EQ(b.Registro0175Count, 0);
    EXPECT_EQ(b.Registro0990()->QTD_LIN_0, 0);
    EXPECT_EQ(b.Registro0001()->Registro0150.Count(), 0);
    // The indicator falls back to no data, so a caller reusing the block must set imComDados again
    // or its lists will be skipped.
    EXPECT_EQ(b.Registro0001()->IND_MOV, imSemDados);
    EXPECT_TRUE(b.Conteudo.isEmpty());
}
