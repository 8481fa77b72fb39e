/*
 * Drives the whole fiscal file component, from filled registers to the bytes on disk. Arquivo
 * holds a component set up on a temporary folder; PreencheEmpresa or PreencheBloco0 fills block 0,
 * Gera writes the file and returns its lines, and the tests compare registers, totals and
 * messages. Other tests call IniciaGeracao, the WriteBloco methods and CancelaGeracao themselves,
 * to reach the states between start and end. Registers are cleared when a generation ends, so a
 * second file needs its data filled in again.
 */
#include "sped/SpedFiscal.h"

#include "Recontagem.h"
#include "support/Golden.h"
#include "support/Paths.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::sped;

namespace {

using qelt::test::ReadFile;

// Latin-1 maps one byte to one character, so accented names survive the reading. The final line
// break is cut first; otherwise split would add an empty last element and every comparison of the
// line count with 9999 would be one too high.
QStringList Linhas(const QByteArray& bytes) {
    QString texto = QString::fromLatin1(bytes);
    if (texto.endsWith(QLatin1String("\r\n"))) texto.chop(2);
    return texto.split(QLatin1String("\r\n"));
}

// Keeps the order and the repeats of the lines, so it serves both for comparing sequences and for
// counting a register.
QStringList Registros(const QStringList& linhas) {
    QStringList regs;
    for (const QString& l : linhas)
        regs << l.section(QLatin1Char('|'), 1, 1);
    return regs;
}

// A component ready for a March 2024 file in a temporary folder, collecting OnError.
struct Arquivo {
    // The folder is declared before the component, so it is created first and removed last, after
    // the component is gone.
    QTemporaryDir dir;
    TVizeSPEDFiscal sped;
    QStringList erros;
    explicit Arquivo(QDate ini = QDate(2024, 3, 1), QDate fim = QDate(2024, 3, 31)) {
        // The callback holds this, so the object has to stay where it was built.
        sped.SetOnError([this](const QString& m) { erros << m; });
        sped.SetDT_INI(ini);
        sped.SetDT_FIN(fim);
        sped.SetPath(dir.path());
        sped.SetArquivo(QStringLiteral("SPED.txt"));
    }
    QString Caminho() const { return dir.filePath(QStringLiteral("SPED.txt")); }
    bool recontar = true; // false for a file with lines its events added
    // Saves through the component and reads the result back from disk, so the lines are those of
    // the finished file. Each call also ends the generation and clears the registers.
    QStringList Gera() {
        sped.SaveFileTXT();
        const QByteArray bytes = ReadFile(Caminho());
        if (recontar) {
            // The counter is shared by all Arquivo objects of the run, so copies from different
            // tests do not overwrite one another: spedfiscal_1, spedfiscal_2 and so on, in the
            // order in which the tests run.
            static int n = 0;
            GuardaParaRecontagem(bytes, QStringLiteral("spedfiscal_%1").arg(++n));
        }
        return Linhas(bytes);
    }
};

// Fills only register 0000, enough for a file with empty blocks. The activity is industrial, which
// from 2020 on calls for a 0002 and a message if its class is missing; tests that want no 0002
// change IND_ATIV afterwards.
void PreencheEmpresa(TBloco_0& b) {
    TRegistro0000* r = b.Registro0000New();
    r->COD_VER = vlVersao117;
    r->COD_FIN = raOriginal;
    r->NOME = QStringLiteral("Mercearia São João Ltda");
    r->CNPJ = QStringLiteral("11222333000181");
    r->UF = QStringLiteral("SP");
    r->IE = QStringLiteral("110042490114");
    r->COD_MUN = 3550308;
    r->IND_PERFIL = pfPerfilA;
    r->IND_ATIV = atIndustrial;
}

// Every register of block 0 with prepared data, as the generation screen fills it.
void PreencheBloco0(TBloco_0& b) {
    PreencheEmpresa(b);
    b.Registro0001New()->IND_MOV = imComDados;
    b.Registro0002New()->CLAS_ESTAB_IND = QStringLiteral("01");

    TRegistro0005* r5 = b.Registro0005New();
    r5->FANTASIA = QStringLiteral("São João");
    r5->CEP = QStringLiteral("01310100");
    r5->ENDERECO = QStringLiteral("Av. Paulista");
    r5->NUM = QStringLiteral("1000");
    r5->COMPL = QStringLiteral("Sala 1");
    r5->BAIRRO = QStringLiteral("Bela Vista");
    r5->FONE = QStringLiteral("1133334444");
    r5->EMAIL = QStringLiteral("contato@saojoao.com.br");

    TRegistro0015* r15 = b.Registro0015New();
    r15->UF_ST = QStringLiteral("RJ");
    r15->IE_ST = QStringLiteral("99999993");

    TRegistro0100* c = b.Registro0100New();
    c->NOME = QStringLiteral("Ana Contadora");
    c->CPF = QStringLiteral("52998224725");
    c->CRC = QStringLiteral("1SP123456");
    c->CEP = QStringLiteral("01310100");
    c->ENDERECO = QStringLiteral("Rua A");
    c->NUM = QStringLiteral("10");
    c->BAIRRO = QStringLiteral("Centro");
    c->FONE = QStringLiteral("1144445555");
    c->EMAIL = QStringLiteral("ana@contab.com.br");
    c->COD_MUN = 3550308;

    TRegistro0150* p = b.Registro0150New();
    p->COD_PART = QStringLiteral("F001");
    p->NOME = QStringLiteral("Fornecedor Alfa SA");
    p->COD_PAIS = QStringLiteral("01058");
    p->CNPJ = QStringLiteral("00000000000191");
    p->COD_MUN = 3550308;
    p->ENDERECO = QStringLiteral("Rua B");
    p->NUM = QStringLiteral("20");
    p->BAIRRO = QStringLiteral("Centro");
    // Added while F001 is the latest participant, because the call names no parent; moved below
    // the next Registro0150New, the change would no longer follow F001.
    TRegistro0175* alt = b.Registro0175New();
    alt->DT_ALT = QDate(2024, 3, 15);
    alt->NR_CAMPO = QStringLiteral("03");
    alt->CONT_ANT = QStringLiteral("Fornecedor Alfa Ltda");
    // The variable is only pointed at a new register; the first one stays in the block with its
    // values. This second participant has no CNPJ, so that field is covered empty too.
    p = b.Registro0150New();
    p->COD_PART = QStringLiteral("C002");
    p->NOME = QStringLiteral("Cliente Exterior Inc");
    p->COD_PAIS = QStringLiteral("00132");
    p->ENDERECO = QStringLiteral("Main St");
    p->NUM = QStringLiteral("5");
    p->BAIRRO = QStringLiteral("Downtown");

    // The registers below use all three units: UN and L as the stock units of the two items, CX in
    // the conversion of the first.
    for (const auto& [unid, descr] : {std::pair{"UN", "Unidade"}, {"CX", "Caixa com 12"}, {"L", "Litro"}}) {
        TRegistro0190* u = b.Registro0190New();
        u->UNID = QString::fromLatin1(unid);
        u->DESCR = QString::fromLatin1(descr);
    }

    TRegistro0200* i = b.Registro0200New();
    i->COD_ITEM = QStringLiteral("001");
    i->DESCR_ITEM = QStringLiteral("Arroz Tipo 1 5kg");
    i->COD_BARRA = QStringLiteral("7891234567895");
    i->UNID_INV = QStringLiteral("UN");
    i->TIPO_ITEM = tiMercadoriaRevenda;
    i->COD_NCM = QStringLiteral("10063021");
    i->COD_GEN = QStringLiteral("10");
    // The test of the "#" mask looks for this rate as "700" in the line of item 001, so the two
    // values change together.
    i->ALIQ_ICMS = 7.0;
    i->CEST = QStringLiteral("1700100");
    // The registers 0205, 0210, 0220 and 0221 are added before the second item, to go with item
    // 001. The component and the atomic item both point to code 002, which is added only later.
    TRegistro0205* ant = b.Registro0205New();
    ant->DESCR_ANT_ITEM = QStringLiteral("Arroz 5kg");
    ant->DT_INI = QDate(2023, 1, 1);
    ant->DT_FIN = QDate(2023, 12, 31);
    ant->COD_ANT_ITEM = QStringLiteral("A01");
    TRegistro0210* comp = b.Registro0210New();
    comp->COD_ITEM_COMP = QStringLiteral("002");
    comp->QTD_COMP = 0.5;
    comp->PERDA = 1.25;
    TRegistro0220* conv = b.Registro0220New();
    conv->UNID_CONV = QStringLiteral("CX");
    conv->FAT_CONV = 12;
    conv->COD_BARRA = QStringLiteral("17891234567892");
    TRegistro0221* atom = b.Registro0221New();
    atom->COD_ITEM_ATOMICO = QStringLiteral("002");
    atom->QTDE_CONTIDA = 2;

    i = b.Registro0200New();
    i->COD_ITEM = QStringLiteral("002");
    i->DESCR_ITEM = QStringLiteral("Óleo Diesel S10");
    i->UNID_INV = QStringLiteral("L");
    i->TIPO_ITEM = tiMercadoriaRevenda;
    i->COD_NCM = QStringLiteral("27101921");
    i->COD_GEN = QStringLiteral("7");
    i->CEST = QStringLiteral("0600600");
    // Goes with the second item, the fuel, and so must come after its Registro0200New.
    b.Registro0206New()->COD_COMB = QStringLiteral("820101034");

    TRegistro0300* bem = b.Registro0300New();
    bem->COD_IND_BEM = QStringLiteral("BEM01");
    bem->IDENT_MERC = 1;
    bem->DESCR_ITEM = QStringLiteral("Balança eletrônica");
    bem->COD_CTA = QStringLiteral("1.2.3.01");
    bem->NR_PARC = 48;
    TRegistro0305* uso = b.Registro0305New();
    uso->COD_CCUS = QStringLiteral("CC01");
    uso->FUNC = QStringLiteral("Pesagem de mercadorias");
    uso->VIDA_UTIL = 120;

    TRegistro0400* nat = b.Registro0400New();
    nat->COD_NAT = QStringLiteral("5102");
    nat->DESCR_NAT = QStringLiteral("Venda de mercadoria");
    TRegistro0450* inf = b.Registro0450New();
    inf->COD_INF = QStringLiteral("INF1");
    inf->TXT = QStringLiteral("Documento emitido por ME ou EPP");
    TRegistro0460* obs = b.Registro0460New();
    obs->COD_OBS = QStringLiteral("OBS1");
    obs->TXT = QStringLiteral("Ajuste de estoque");
    TRegistro0500* conta = b.Registro0500New();
    conta->DT_ALT = QDate(2024, 1, 1);
    conta->COD_NAT_CC = QStringLiteral("01");
    conta->IND_CTA = QStringLiteral("A");
    conta->NIVEL = QStringLiteral("5");
    conta->COD_CTA = QStringLiteral("1.2.3.01");
    conta->NOME_CTA = QStringLiteral("Máquinas e equipamentos");
    TRegistro0600* cc = b.Registro0600New();
    cc->DT_ALT = QDate(2024, 1, 1);
    cc->COD_CCUS = QStringLiteral("CC01");
    cc->CCUS = QStringLiteral("Loja");
}

// Field count of each register (REG included), from the register layouts of the guide.
const QMap<QString, int> kCamposPorRegistro{
    {"0000", 15}, {"0001", 2}, {"0002", 2},  {"0005", 10}, {"0015", 3}, {"0100", 14}, {"0150", 13},
    {"0175", 4},  {"0190", 3}, {"0200", 13}, {"0205", 5},  {"0206", 2}, {"0210", 4},  {"0220", 4},
    {"0221", 3},  {"0300", 7}, {"0305", 4},  {"0400", 3},  {"0450", 3}, {"0460", 3},  {"0500", 7},
    {"0600", 4},  {"0990", 2}, {"9001", 2},  {"9900", 3},  {"9990", 2}, {"9999", 2},
};

} // namespace

// Compares the file with a stored reference, then checks its structure without that reference, so
// a reference renewed with a wrong count or a missing field would still fail below.
TEST(SpedFiscal, WholeFileMatchesTheHandCheckedReference) {
    Arquivo a;
    a.sped.SetLinhasBuffer(5); // several flushes inside block 0
    PreencheBloco0(*a.sped.Bloco_0());
    a.Gera();
    const QByteArray bytes = ReadFile(a.Caminho());
    EXPECT_GOLDEN(bytes, "sped/golden/efd_icms_ipi_2024_03.txt");
    EXPECT_TRUE(a.erros.isEmpty()) << a.erros.join('\n').toStdString();

    // Field by field: every line "|REG|...|" with the layout's number of fields.
    const QStringList linhas = Linhas(bytes);
    EXPECT_FALSE(bytes.contains("\n\n"));
    // Linhas drops only the last line break, so equal numbers mean that the last line ends with
    // one as well.
    EXPECT_EQ(bytes.count("\r\n"), linhas.size());
    for (const QString& l : linhas) {
        // Stops the test at a malformed line, since the field count below relies on a delimiter at
        // both ends.
        ASSERT_TRUE(l.startsWith('|') && l.endsWith('|')) << l.toStdString();
        const QString reg = l.section('|', 1, 1);
        // Between n delimiters lie n - 1 fields, the code included: "|0990|3|" has three
        // delimiters and two fields.
        const int campos = static_cast<int>(l.count('|')) - 1;
        // Openings and closings missing from the table have two fields. For a code found nowhere
        // the value is -1, which no line can match, so a new register fails until it is added to
        // the table.
        const int esperado = kCamposPorRegistro.value(
            reg, reg.endsWith(QLatin1String("001")) || reg.endsWith(QLatin1String("990")) ? 2 : -1);
        EXPECT_EQ(campos, esperado) << l.toStdString();
    }
    // The totals agree with the lines actually present.
    QMap<QString, int> contagem;
    // Counts every line of the file, the 9900 lines included, because 9900 has an entry for itself
    // too.
    for (const QString& reg : Registros(linhas))
        ++contagem[reg];
    int listados = 0;
    for (const QString& l : linhas) {
        if (!l.startsWith(QLatin1String("|9900|"))) continue;
        ++listados;
        EXPECT_EQ(l.section('|', 3, 3).toInt(), contagem.value(l.section('|', 2, 2))) << l.toStdString();
    }
    // One 9900 line is expected for each different register, so one left out of the totals shows
    // up here even though all listed totals are right.
    EXPECT_EQ(listados, contagem.size());
    // The last line counts itself.
    EXPECT_EQ(linhas.last(), QStringLiteral("|9999|%1|").arg(linhas.size()));
}

TEST(SpedFiscal, EmptyBlocksGiveOpeningAndClosingPairsAndExactTotals) {
    Arquivo a;
    PreencheEmpresa(*a.sped.Bloco_0());
    // Without this the industrial activity would add a 0002 line, and the sequence and totals
    // below would no longer hold.
    a.sped.Bloco_0()->Registro0000()->IND_ATIV = atOutros;
    const QStringList linhas = a.Gera();
    EXPECT_EQ(Registros(linhas).mid(0, 19),
              QStringList({"0000", "0001", "0990", "B001", "B990", "C001", "C990", "D001", "D990", "E001",
                           "E990", "G001", "G990", "H001", "H990", "K001", "K990", "1001", "1990"}));
    // The three lines are 0000, 0001 and 0990 itself.
    EXPECT_EQ(linhas[2], "|0990|3|");
    EXPECT_EQ(linhas[3], "|B001|1|");
    EXPECT_EQ(linhas[4], "|B990|2|");
    // The 23 entries are the 19 registers above plus 9001, 9900, 9990 and 9999.
    EXPECT_TRUE(linhas.contains("|9900|9900|23|"));
    // Block 9 has its opening, the 23 entries, 9990 and also the final 9999, which is counted
    // here: 1 + 23 + 1 + 1 = 26.
    EXPECT_EQ(linhas.at(linhas.size() - 2), "|9990|26|");
    EXPECT_EQ(linhas.last(), QStringLiteral("|9999|%1|").arg(linhas.size()));
    EXPECT_EQ(linhas.size(), 19 + 26);
}

TEST(SpedFiscal, BlocksBGAndKFollowTheirDates) {
    // The three flags say whether blocks B, G and K are expected for the period. PreencheEmpresa
    // sets the same layout version in all cases, so only the dates can make the difference. The
    // table samples periods on both sides of each start and does not pin down the exact first day.
    struct Caso {
        QDate ini, fim;
        bool b, g, k;
    } casos[] = {
        {QDate(2010, 6, 1), QDate(2010, 6, 30), false, false, false},
        {QDate(2015, 5, 1), QDate(2015, 5, 31), false, true, false},
        {QDate(2016, 1, 1), QDate(2016, 1, 31), false, true, true},
        {QDate(2018, 1, 1), QDate(2018, 1, 31), false, true, true},
        {QDate(2019, 1, 1), QDate(2019, 1, 31), true, true, true},
    };
    for (const Caso& c : casos) {
        Arquivo a(c.ini, c.fim);
        PreencheEmpresa(*a.sped.Bloco_0());
        const QStringList linhas = a.Gera();
        const QStringList regs = Registros(linhas);
        const QString ano = c.ini.toString(Qt::ISODate);
        EXPECT_EQ(regs.contains("B001"), c.b) << ano.toStdString();
        // The 9900 entry must come and go with the block; an entry for a block that was not
        // written would make the totals wrong.
        EXPECT_EQ(linhas.contains("|9900|B001|1|"), c.b) << ano.toStdString();
        EXPECT_EQ(regs.contains("G990"), c.g) << ano.toStdString();
        EXPECT_EQ(regs.contains("K001"), c.k) << ano.toStdString();
        EXPECT_EQ(linhas.contains("|9900|K990|1|"), c.k) << ano.toStdString();
        EXPECT_EQ(linhas.last(), QStringLiteral("|9999|%1|").arg(linhas.size())) << ano.toStdString();
    }
}

TEST(SpedFiscal, Register0002FollowsPeriodAndActivity) {
    // Of the four combinations only the industrial one in 2020 has the register. It is also the
    // only one with a message, because PreencheEmpresa leaves the class of the establishment
    // unset.
    for (const bool industrial : {true, false}) {
        for (const int ano : {2019, 2020}) {
            Arquivo a(QDate(ano, 1, 1), QDate(ano, 1, 31));
            PreencheEmpresa(*a.sped.Bloco_0());
            a.sped.Bloco_0()->Registro0000()->IND_ATIV = industrial ? atIndustrial : atOutros;
            const QStringList linhas = a.Gera();
            const bool com0002 = industrial && ano == 2020;
            EXPECT_EQ(Registros(linhas).contains("0002"), com0002);
            EXPECT_EQ(linhas.contains("|9900|0002|1|"), com0002);
            // 0002 without CLAS_ESTAB_IND: reported, line written all the same.
            EXPECT_EQ(a.erros.size(), com0002 ? 1 : 0);
        }
    }
}

TEST(SpedFiscal, PeriodChecksGoToOnErrorAndTheFileIsComplete) {
    // The period runs from the second day to the last but one, so both month checks report and
    // their order is tested as well.
    Arquivo a(QDate(2024, 3, 2), QDate(2024, 3, 30));
    PreencheEmpresa(*a.sped.Bloco_0());
    // The message list is compared whole, so the one about the missing class in 0002 must be kept
    // out.
    a.sped.Bloco_0()->Registro0000()->IND_ATIV = atOutros;
    const QStringList linhas = a.Gera();
    EXPECT_EQ(
        a.erros,
        QStringList({"CHECAGEM INICIAL: A data inicial deve corresponder ao primeiro dia do mês informado!",
                     "CHECAGEM INICIAL: A data final deve corresponder ao último dia do mês informado!"}));
    // The final register is present, which shows that these checks report without stopping the
    // file.
    EXPECT_TRUE(linhas.last().startsWith("|9999|"));

    Arquivo b(QDate(2024, 3, 1), QDate(2024, 2, 29));
    PreencheEmpresa(*b.sped.Bloco_0());
    b.Gera();
    // Looks for one message among several, since the activity stays industrial here and other
    // checks may report too.
    EXPECT_TRUE(b.erros.contains("CHECAGEM INICIAL: A data final deve se maior que a data inicial!"));
}

TEST(SpedFiscal, MissingSettingsRaiseAndDeleteNothing) {
    // Catches only the component's own exception class; another one leaves the lambda and fails
    // the test. "<nada>" stands for a call that raised nothing.
    auto mensagem = [](auto fn) {
        try {
            fn();
        } catch (const EVizeSPEDFiscalException& e) {
            return e.Message();
        }
        return QStringLiteral("<nada>");
    };
    QTemporaryDir dir;
    const QString antigo = dir.filePath("SPED.txt");
    {
        // The inner block ends the life of the file object, which closes the file and writes its
        // content out before the component comes to it.
        QFile f(antigo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    TVizeSPEDFiscal s;
    s.SetPath(dir.path());
    s.SetArquivo(QStringLiteral("SPED.txt"));
    // The settings are checked one at a time: no start date here, then no end date, then no file
    // name on a second object that has both dates.
    EXPECT_EQ(mensagem([&] { s.SaveFileTXT(); }),
              "Informe a data inicial das informações contidas no arquivo!");
    s.SetDT_INI(QDate(2024, 3, 1));
    EXPECT_EQ(mensagem([&] { s.IniciaGeracao(); }),
              "Informe a data final das informações contidas no arquivo!");
    s.SetDT_FIN(QDate(2024, 3, 31));
    TVizeSPEDFiscal semArquivo;
    semArquivo.SetDT_INI(QDate(2024, 3, 1));
    semArquivo.SetDT_FIN(QDate(2024, 3, 31));
    EXPECT_EQ(mensagem([&] { semArquivo.IniciaGeracao(); }), "Caminho ou nome do arquivo não informado!");
    // The earlier content is still there, so the settings are checked before the existing file is
    // touched.
    EXPECT_EQ(ReadFile(antigo), QByteArray("antigo"));

    // By now the settings are complete, but the only IniciaGeracao on this object raised, so no
    // generation is open and writing a block is refused.
    EXPECT_EQ(mensagem([&] { s.WriteBloco_0(); }), "Métodos \"IniciaGeracao\" não foi executado");
    EXPECT_EQ(mensagem([&] { s.WriteBloco_9(); }), "Métodos \"IniciaGeracao\" não foi executado");
    EXPECT_EQ(mensagem([&] { s.SetPath(QString()); }), "Campo não pode ser vazio!");
    EXPECT_EQ(mensagem([&] { s.SetDelimitador(QString()); }), "Campo não pode ser vazio!");
    EXPECT_EQ(mensagem([&] { s.SetCurMascara(QString()); }),
              "Campo não pode ser vazio! Para deixar sem mascara digite #");
    // The setters refused the empty values above and kept the previous ones. For the path this is
    // the folder set at the start, with a slash at its end.
    EXPECT_EQ(s.Delimitador(), "|");
    EXPECT_EQ(s.CurMascara(), "#0.00");
    EXPECT_EQ(s.Path(), dir.path() + '/');
}

TEST(SpedFiscal, DefaultsAndFileNameWithFolder) {
    TVizeSPEDFiscal s;
    EXPECT_EQ(s.LinhasBuffer(), 1000);
    EXPECT_EQ(s.Delimitador(), "|");
    EXPECT_TRUE(s.TrimString());
    EXPECT_FALSE(s.ReplaceDelimitador());
    EXPECT_EQ(s.CurMascara(), "#0.00");
    EXPECT_TRUE(s.Path().endsWith('/'));
    EXPECT_EQ(s.EventsBloco_0()->Name(), "EventsBloco_0");
    EXPECT_EQ(s.EventsBloco_0()->Owner(), &s);

    // Blanks around the folder are dropped and the final slash is added, so the file name can
    // simply be appended.
    s.SetPath(QStringLiteral("  /tmp/efd  "));
    EXPECT_EQ(s.Path(), "/tmp/efd/");
    // A file name that brings its folder along is split in two, and the folder replaces the path
    // set before. Whoever sets both has to mind the order.
    s.SetArquivo(QStringLiteral("/var/saida/EFD_032024.txt"));
    EXPECT_EQ(s.Arquivo(), "EFD_032024.txt");
    EXPECT_EQ(s.Path(), "/var/saida/");
    s.SetDelimitador(QStringLiteral(";"));
    // A setting of the component is handed on to the blocks, which hold their own copy; two of
    // them are looked at here.
    EXPECT_EQ(s.Bloco_K()->Delimitador, ";");
    EXPECT_EQ(s.Bloco_9()->Delimitador, ";");
}

TEST(SpedFiscal, FileErrorReachesTheCallerAndEndsGeneration) {
    Arquivo a;
    // Neither folder exists, and the component raises instead of creating them.
    a.sped.SetPath(a.dir.filePath("nao/existe"));
    PreencheEmpresa(*a.sped.Bloco_0());
    EXPECT_THROW(a.sped.SaveFileTXT(), EVizeTXTClassErro);
    // Generation ended and the registers were cleared.
    EXPECT_TRUE(a.sped.Bloco_0()->Registro0000()->NOME.isEmpty());
    // The same refusal as before any IniciaGeracao, so a failed save leaves no generation half
    // open.
    EXPECT_THROW(a.sped.WriteBloco_0(), EVizeSPEDFiscalException);
}

TEST(SpedFiscal, SecondFileWithoutRefillingHoldsTheInitialState) {
    Arquivo a;
    PreencheBloco0(*a.sped.Bloco_0());
    a.Gera();
    // The first Gera cleared the registers, so this file is written from initial values: none of
    // the company data is left, and the opening of block 0 goes back to 1. The totals must still
    // fit the shorter file.
    const QStringList segunda = a.Gera();
    EXPECT_EQ(segunda.first(), "|0000|001|0||||||||0000000|||A|0|");
    EXPECT_EQ(segunda[1], "|0001|1|");
    EXPECT_EQ(segunda.last(), QStringLiteral("|9999|%1|").arg(segunda.size()));
}

TEST(SpedFiscal, ImpliedDecimalMaskReachesEveryBlock) {
    Arquivo a;
    // Set before the file is generated. Under this mask the decimals are written without a
    // separator, so the rate 7.0 of item 001 becomes "700".
    a.sped.SetCurMascara(QStringLiteral("#"));
    PreencheBloco0(*a.sped.Bloco_0());
    const QStringList linhas = a.Gera();
    EXPECT_TRUE(
        linhas.contains("|0200|001|Arroz Tipo 1 5kg|7891234567895||UN|00|10063021||10||700|1700100|"));
}

// Every block's opening says what the block holds, whatever the caller set: a file whose
// blocks were all declared with data but filled with none opens each without data, and the
// layout's lone value for block E (always with its E100) stands.
TEST(SpedFiscal, EveryOpeningFollowsItsBlock) {
    Arquivo a;
    PreencheEmpresa(*a.sped.Bloco_0());
    a.sped.Bloco_B()->RegistroB001New()->IND_MOV = imComDados;
    a.sped.Bloco_C()->RegistroC001New()->IND_MOV = imComDados;
    a.sped.Bloco_D()->RegistroD001New()->IND_MOV = imComDados;
    a.sped.Bloco_G()->RegistroG001New()->IND_MOV = imComDados;
    a.sped.Bloco_H()->RegistroH001New()->IND_MOV = imComDados;
    a.sped.Bloco_K()->RegistroK001New()->IND_MOV = imComDados;
    a.sped.Bloco_1()->Registro1001New()->IND_MOV = imComDados;
    // The reverse of the other blocks: declared without data although an E100 follows, so the
    // expected "|E001|0|" can only come from the block's content.
    a.sped.Bloco_E()->RegistroE001New()->IND_MOV = imSemDados;
    TRegistroE100* e100 = a.sped.Bloco_E()->RegistroE100New();
    e100->DT_INI = QDate(2024, 3, 1);
    e100->DT_FIN = QDate(2024, 3, 31);
    a.sped.Bloco_E()->RegistroE110New();
    QStringList aberturas;
    // In "|B001|1|" the characters 2 to 4 are "001", whatever letter or digit names the block. The
    // openings of blocks 0 and 9 match as well and are left out by their first digit.
    for (const QString& l : a.Gera())
        if (l.mid(2, 3) == u"001" && !l.startsWith(u"|0") && !l.startsWith(u"|9")) aberturas << l;
    EXPECT_EQ(aberturas, QStringList({"|B001|1|", "|C001|1|", "|D001|1|", "|E001|0|", "|G001|1|", "|H001|1|",
                                      "|K001|1|", "|1001|1|"}));
}

TEST(SpedFiscal, BlockCInBatchesClosesOnTheLastCall) {
    Arquivo a;
    PreencheEmpresa(*a.sped.Bloco_0());
    // The opening is added once for all batches; the later C100 goes below the same C001.
    a.sped.Bloco_C()->RegistroC001New();
    a.sped.Bloco_C()->RegistroC100New(); // the first batch: one document
    a.sped.IniciaGeracao();
    // With false the block is written but not closed, so Gravado stays false and more documents
    // can follow.
    a.sped.WriteBloco_C(false);
    EXPECT_FALSE(a.sped.Bloco_C()->Gravado);
    a.sped.Bloco_C()->RegistroC100New();
    a.sped.WriteBloco_C(false);
    // No document was added since the last call, so this one only has the closing to write.
    a.sped.WriteBloco_C(true);
    EXPECT_TRUE(a.sped.Bloco_C()->Gravado);
    a.sped.WriteBloco_9();
    const QStringList linhas = Linhas(ReadFile(a.Caminho()));
    EXPECT_EQ(Registros(linhas).count("C001"), 1);
    // Two C100 lines for two documents: a later call does not write the first batch again.
    EXPECT_EQ(Registros(linhas).count("C100"), 2);
    const qsizetype c = linhas.indexOf("|C001|0|");
    ASSERT_GE(c, 0);
    // After the opening come the two documents, then the closing, whose 4 counts C001, both C100
    // and itself.
    EXPECT_EQ(linhas[c + 3], "|C990|4|");
    EXPECT_TRUE(linhas.contains("|9900|C001|1|"));
    EXPECT_EQ(linhas.last(), QStringLiteral("|9999|%1|").arg(linhas.size()));
}

TEST(SpedFiscal, BlockEWithoutAssessmentCallsItsEvents) {
    Arquivo a;
    PreencheEmpresa(*a.sped.Bloco_0());
    a.sped.Bloco_E()->RegistroE001New()->IND_MOV = imComDados;
    int chamadas = 0;
    // The event receives the line before its final delimiter is added, hence "|E990|2" here and
    // "|E990|2|" in the file.
    a.sped.EventsBloco_E()->OnWriteRegistroE990 = [&](QString& l) {
        ++chamadas;
        EXPECT_EQ(l, "|E990|2");
    };
    // What the handler puts in the text becomes a further line of the file, which also gets its
    // final delimiter from the component.
    a.sped.EventsBloco_E()->OnAfterWriteRegistroE990 = [](QString& l) { l = QStringLiteral("|E999|extra"); };
    // The added line is in no total, so a copy of this file would not pass a recount.
    a.recontar = false;
    const QStringList linhas = a.Gera();
    EXPECT_EQ(chamadas, 1);
    const qsizetype e = linhas.indexOf("|E001|1|"); // declared with data, but it holds none
    ASSERT_GE(e, 0);
    EXPECT_EQ(linhas.mid(e, 3), QStringList({"|E001|1|", "|E990|2|", "|E999|extra|"}));
    // A register that wrote no line is in no 9900 entry.
    EXPECT_FALSE(linhas.contains("|9900|E100|0|"));
    EXPECT_FALSE(linhas.contains("|9900|E110|0|"));
    // The event's extra line is in no total.
    EXPECT_EQ(linhas.last(), QStringLiteral("|9999|%1|").arg(linhas.size() - 1));
}

TEST(SpedFiscal, CancelaGeracaoClearsRegistersAndState) {
    Arquivo a;
    PreencheBloco0(*a.sped.Bloco_0());
    a.sped.IniciaGeracao();
    a.sped.CancelaGeracao();
    // PreencheBloco0 added two participants, so a count of 0 comes from the cancellation. Register
    // 0001 can still be reached afterwards.
    EXPECT_EQ(a.sped.Bloco_0()->Registro0001()->Registro0150.Count(), 0);
    EXPECT_THROW(a.sped.WriteBloco_0(), EVizeSPEDFiscalException);
}

TEST(SpedFiscal, FailedGenerationLeavesThePreviousFileWholeAndNoPartialOne) {
    Arquivo a;
    PreencheBloco0(*a.sped.Bloco_0());
    const QStringList primeira = a.Gera();
    // The first Gera cleared the registers, so the data is filled in again for the attempt that
    // fails.
    PreencheBloco0(*a.sped.Bloco_0());
    a.sped.Bloco_E()->RegistroE001New()->IND_MOV = imComDados;
    // A handler raises in block E, after block 0 has been written, and with a class foreign to the
    // component. The exception has to reach the caller unchanged.
    a.sped.EventsBloco_E()->OnWriteRegistroE990 = [](QString&) { throw std::runtime_error("falha no meio"); };
    EXPECT_THROW(a.sped.SaveFileTXT(), std::runtime_error);
    EXPECT_EQ(Linhas(ReadFile(a.Caminho())), primeira);
    // The folder lists just the finished file, so the failed attempt left no second file with half
    // the content behind.
    EXPECT_EQ(QDir(a.dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("SPED.txt")});
    // A cancelled generation also leaves the file as it was.
    a.sped.EventsBloco_E()->OnWriteRegistroE990 = nullptr;
    PreencheBloco0(*a.sped.Bloco_0());
    a.sped.IniciaGeracao();
    // A block is written before cancelling, so the check covers a generation that already had
    // output.
    a.sped.WriteBloco_0();
    a.sped.CancelaGeracao();
    EXPECT_EQ(Linhas(ReadFile(a.Caminho())), primeira);
    EXPECT_EQ(QDir(a.dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("SPED.txt")});
}
