/*
 * Builds complete fiscal files through TVizeSPEDFiscal and compares the bytes found on disk with
 * stored references. PreencheArquivo fills the register tree for a period already set on the
 * component; GeraArquivo wraps it with a temporary folder and a file name, saves, and reads the
 * result back; LinhasDoBloco cuts one block out of those bytes. The tests compare whole files,
 * then single blocks with several layouts side by side, and finally make the writer throw to see
 * what stays in the folder.
 */
#include "sped/SpedFiscal.h"

#include "Recontagem.h"
#include "support/Golden.h"
#include "support/Paths.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qelt::sped;

namespace {

using qelt::test::ReadFile;

// The purchase key is used twice, in the C100 and in the E113 that refers to the same document.
// Its digits contain series and number (001 000001001), matching SER 1 and NUM_DOC 1001 set beside
// it, so a new document number needs a new key. The year and month inside stay fixed whatever
// period is generated.
const char* const kChaveCompra = "35190311222333000181550010000010011000010015";
const char* const kChaveVenda = "35190311222333000181550010000005011000005019";

// The file the generation screen would write: blocks 0, C (a purchase with its item, a sale
// with its analytic total, a cancelled and a skipped document), E (ICMS with an adjustment
// and its document, IPI), H (one inventory item) and 1 (the indicators).
void PreencheArquivo(TVizeSPEDFiscal& s, TVizeVersaoLeiauteSPEDFiscal ver) {
    // The dates below derive from the period held by s, so SetDT_INI and SetDT_FIN must have run
    // before this call.
    const QDate ini = s.DT_INI(), fim = s.DT_FIN();
    TBloco_0& b0 = *s.Bloco_0();
    TRegistro0000* r = b0.Registro0000New();
    r->COD_VER = ver;
    r->NOME = QStringLiteral("Comércio Exemplo Ltda");
    r->CNPJ = QStringLiteral("11222333000181");
    r->UF = QStringLiteral("SP");
    r->IE = QStringLiteral("110042490114");
    r->COD_MUN = 3550308;
    r->IND_PERFIL = pfPerfilA;
    r->IND_ATIV = atOutros;
    // A block opened with imSemDados drops its lists when written, as the block 0 tests show, so
    // each block filled here declares that it has data.
    b0.Registro0001New()->IND_MOV = imComDados;
    TRegistro0005* r5 = b0.Registro0005New();
    r5->FANTASIA = QStringLiteral("Exemplo");
    r5->CEP = QStringLiteral("01310100");
    r5->ENDERECO = QStringLiteral("Av. Paulista");
    r5->NUM = QStringLiteral("1000");
    r5->BAIRRO = QStringLiteral("Bela Vista");
    TRegistro0100* c = b0.Registro0100New();
    c->NOME = QStringLiteral("Ana Contadora");
    c->CPF = QStringLiteral("52998224725");
    c->CRC = QStringLiteral("1SP123456");
    c->CEP = QStringLiteral("01310100");
    c->ENDERECO = QStringLiteral("Rua A");
    c->NUM = QStringLiteral("10");
    c->BAIRRO = QStringLiteral("Centro");
    c->COD_MUN = 3550308;
    c->EMAIL = QStringLiteral("ana@contab.com.br"); // required in 0100
    TRegistro0150* p = b0.Registro0150New();
    // This code ties the registers together: the purchase C100 and the E113 name their participant
    // by F001.
    p->COD_PART = QStringLiteral("F001");
    p->NOME = QStringLiteral("Fornecedor Alfa SA");
    p->COD_PAIS = QStringLiteral("01058");
    p->CNPJ = QStringLiteral("00000000000191");
    p->COD_MUN = 3550308;
    p->ENDERECO = QStringLiteral("Rua B");
    p->NUM = QStringLiteral("20");
    p->BAIRRO = QStringLiteral("Centro");
    TRegistro0190* u = b0.Registro0190New();
    u->UNID = QStringLiteral("UN");
    u->DESCR = QStringLiteral("Unidade");
    TRegistro0200* item = b0.Registro0200New();
    // C170, E113 and H010 refer to the item by this same code; change it in all of them together.
    item->COD_ITEM = QStringLiteral("001");
    item->DESCR_ITEM = QStringLiteral("Arroz Tipo 1 5kg");
    item->UNID_INV = QStringLiteral("UN");
    item->COD_NCM = QStringLiteral("10063021");
    item->CEST = QStringLiteral("1700100");

    TBloco_C& bc = *s.Bloco_C();
    bc.RegistroC001New()->IND_MOV = imComDados;
    TRegistroC100* compra = bc.RegistroC100New();
    compra->IND_EMIT = edTerceiros;
    compra->COD_PART = QStringLiteral("F001");
    compra->COD_MOD = QStringLiteral("55");
    compra->SER = QStringLiteral("1");
    compra->NUM_DOC = QStringLiteral("1001");
    compra->CHV_NFE = QString::fromLatin1(kChaveCompra);
    compra->DT_DOC = ini.addDays(1);
    compra->DT_E_S = ini.addDays(2);
    compra->VL_DOC = 1000;
    compra->IND_PGTO = tpPrazo;
    compra->VL_MERC = 1000;
    compra->IND_FRT = tfPorContaDestinatario;
    compra->VL_BC_ICMS = 1000;
    compra->VL_ICMS = 180;
    // The call names no parent, so order decides: the item has to be created after the purchase's
    // C100 and before the sale's.
    TRegistroC170* i = bc.RegistroC170New();
    i->NUM_ITEM = QStringLiteral("1");
    i->COD_ITEM = QStringLiteral("001");
    i->QTD = 100;
    i->UNID = QStringLiteral("UN");
    i->VL_ITEM = 1000;
    i->CST_ICMS = QStringLiteral("000");
    i->CFOP = QStringLiteral("1102");
    i->VL_BC_ICMS = 1000;
    i->ALIQ_ICMS = 18;
    i->VL_ICMS = 180;
    i->CST_IPI = QStringLiteral("49");
    i->CST_PIS = QStringLiteral("70");
    i->CST_COFINS = QStringLiteral("70");
    // Repeats the totals of the single item above: 1000 at 18 percent gives 180, the same figures
    // as in the C100.
    TRegistroC190* a = bc.RegistroC190New();
    a->CST_ICMS = QStringLiteral("000");
    a->CFOP = QStringLiteral("1102");
    a->ALIQ_ICMS = 18;
    a->VL_OPR = 1000;
    a->VL_BC_ICMS = 1000;
    a->VL_ICMS = 180;

    TRegistroC100* venda = bc.RegistroC100New();
    venda->IND_OPER = tpSaidaPrestacao;
    venda->COD_MOD = QStringLiteral("55");
    venda->SER = QStringLiteral("1");
    venda->NUM_DOC = QStringLiteral("501");
    venda->CHV_NFE = QString::fromLatin1(kChaveVenda);
    venda->DT_DOC = ini.addDays(4);
    venda->DT_E_S = ini.addDays(4);
    venda->VL_DOC = 500;
    venda->IND_PGTO = tpVista;
    venda->VL_MERC = 500;
    venda->IND_FRT = tfSemCobrancaFrete;
    venda->VL_BC_ICMS = 500;
    venda->VL_ICMS = 90;
    a = bc.RegistroC190New();
    a->CST_ICMS = QStringLiteral("000");
    a->CFOP = QStringLiteral("5102");
    a->ALIQ_ICMS = 18;
    a->VL_OPR = 500;
    a->VL_BC_ICMS = 500;
    a->VL_ICMS = 90;
    bc.RegistroC191New()->VL_FCP_OP = 10;

    TRegistroC100* cancelada = bc.RegistroC100New();
    cancelada->IND_OPER = tpSaidaPrestacao;
    cancelada->COD_MOD = QStringLiteral("55");
    // A cancelled document gets its identification and date but no values and no child registers.
    cancelada->COD_SIT = sdCancelado;
    cancelada->SER = QStringLiteral("1");
    cancelada->NUM_DOC = QStringLiteral("502");
    cancelada->CHV_NFE = QStringLiteral("35190311222333000181550010000005021000005024");
    cancelada->DT_DOC = ini.addDays(5);

    TRegistroC100* pulada = bc.RegistroC100New();
    pulada->IND_OPER = tpSaidaPrestacao;
    pulada->COD_MOD = QStringLiteral("55");
    pulada->NUM_DOC = QStringLiteral("503");
    // Runs during SaveFileTXT, after this function has returned, so the handler captures nothing
    // local. It assigns abortar for each document it sees: true for 503, false for the others.
    s.ChecksBloco_C()->OnCheckRegistroC100 = [](TRegistroC100* doc, bool& abortar) {
        abortar = doc->NUM_DOC == QLatin1String("503");
    };

    TBloco_E& be = *s.Bloco_E();
    be.RegistroE001New()->IND_MOV = imComDados;
    TRegistroE100* e100 = be.RegistroE100New();
    e100->DT_INI = ini;
    e100->DT_FIN = fim;
    TRegistroE110* e110 = be.RegistroE110New();
    // The totals are typed in, not computed: 90 is the ICMS of the sale and 180 that of the
    // purchase in block C, so changing either document means changing this register too.
    e110->VL_TOT_DEBITOS = 90;
    e110->VL_AJ_DEBITOS = 5;
    e110->VL_TOT_AJ_DEBITOS = 5;
    e110->VL_TOT_CREDITOS = 180;
    e110->VL_SLD_CREDOR_TRANSPORTAR = 85;
    TRegistroE111* aj = be.RegistroE111New();
    aj->COD_AJ_APUR = QStringLiteral("SP000207");
    aj->DESCR_COMPL_AJ = QStringLiteral("Estorno de crédito");
    aj->VL_AJ_APUR = 5;
    // Names the purchase again by participant, series, number, date and key. Created after the
    // E111, whose adjustment of 5 it details for one item.
    TRegistroE113* doc = be.RegistroE113New();
    doc->COD_PART = QStringLiteral("F001");
    doc->COD_MOD = QStringLiteral("55");
    doc->SER = QStringLiteral("1");
    doc->NUM_DOC = QStringLiteral("1001");
    doc->DT_DOC = ini.addDays(1);
    doc->CHV_NFE = QString::fromLatin1(kChaveCompra);
    doc->COD_ITEM = QStringLiteral("001");
    doc->VL_AJ_ITEM = 5;
    TRegistroE500* ipi = be.RegistroE500New();
    ipi->DT_INI = ini;
    ipi->DT_FIN = fim;
    TRegistroE520* e520 = be.RegistroE520New();
    e520->VL_DEB_IPI = 10;
    e520->VL_SD_IPI = 10;

    TBloco_H& bh = *s.Bloco_H();
    bh.RegistroH001New()->IND_MOV = imComDados;
    TRegistroH005* inv = bh.RegistroH005New();
    // The inventory closes the year before the period: for a file starting on 2019-01-01 the date
    // is 2018-12-31.
    inv->DT_INV = QDate(ini.year() - 1, 12, 31);
    inv->VL_INV = 2500;
    TRegistroH010* h010 = bh.RegistroH010New();
    h010->COD_ITEM = QStringLiteral("001");
    h010->UNID = QStringLiteral("UN");
    // 250 units at 10 make 2500, which is also the inventory total in H005 because this is its
    // single item.
    h010->QTD = 250;
    h010->VL_UNIT = 10;
    h010->VL_ITEM = 2500;
    h010->COD_CTA = QStringLiteral("1.1.4");

    TBloco_1& b1 = *s.Bloco_1();
    b1.Registro1001New()->IND_MOV = imComDados;
    TRegistro1010* ind = b1.Registro1010New();
    // The list holds pointers so that the assignment reaches the register's own fields; a list of
    // QString values would change copies.
    for (QString* v : {&ind->IND_EXP, &ind->IND_CCRF, &ind->IND_COMB, &ind->IND_USINA, &ind->IND_VA,
                       &ind->IND_EE, &ind->IND_CART, &ind->IND_FORM, &ind->IND_AER, &ind->IND_GIAF1,
                       &ind->IND_GIAF3, &ind->IND_GIAF4, &ind->IND_REST_RESSARC_COMPL_ICMS})
        *v = QStringLiteral("N");
}

QByteArray GeraArquivo(QDate ini, TVizeVersaoLeiauteSPEDFiscal ver, QStringList* erros = nullptr) {
    // Declared before s, so it outlives the component. The folder is deleted when this function
    // returns, which is why the bytes are read into memory first.
    QTemporaryDir dir;
    TVizeSPEDFiscal s;
    // The pointer is captured by value and may be null, in which case messages are ignored; a
    // caller interested in them passes a list.
    s.SetOnError([erros](const QString& m) {
        if (erros) *erros << m;
    });
    s.SetDT_INI(ini);
    // Expects ini to be the first of a month: 2016-01-01 plus one month is 2016-02-01, less one
    // day 2016-01-31.
    s.SetDT_FIN(ini.addMonths(1).addDays(-1));
    s.SetPath(dir.path());
    s.SetArquivo(QStringLiteral("SPED.txt"));
    PreencheArquivo(s, ver);
    s.SaveFileTXT();
    const QByteArray bytes = ReadFile(dir.filePath(QStringLiteral("SPED.txt")));
    GuardaParaRecontagem(bytes, QStringLiteral("efd_%1_%2").arg(ini.toString("yyyyMM"), EfdCodVerToStr(ver)));
    return bytes;
}

// The lines of one block, after a header naming the layout.
QByteArray LinhasDoBloco(const QByteArray& arquivo, char bloco, TVizeVersaoLeiauteSPEDFiscal ver) {
    // The header separates the layouts once several results are joined into one reference.
    QByteArray out = "[" + EfdCodVerToStr(ver).toLatin1() + "]\r\n";
    // Character 1 follows the leading delimiter, so "|C100|" belongs to block C. The size test
    // skips the empty piece after the last newline, and since split removes just the '\n', any
    // '\r' stays in the line.
    for (const QByteArray& l : arquivo.split('\n'))
        if (l.size() > 1 && l[1] == bloco) out += l + '\n';
    return out;
}

} // namespace

TEST(ArquivoEFD, WholeFilesOfThreePeriodsMatchTheirReferences) {
    for (const auto& [ini, ver] :
         {std::pair{QDate(2016, 1, 1), vlVersao109}, std::pair{QDate(2019, 1, 1), vlVersao112},
          std::pair{QDate(2025, 1, 1), vlVersao118}}) {
        // Fresh for each period, so a message is charged to the file that caused it.
        QStringList erros;
        const QByteArray bytes = GeraArquivo(ini, ver, &erros);
        // Changed on purpose: 0100 carries the accountant's e-mail, required, where it stood empty.
        EXPECT_GOLDEN(bytes, QStringLiteral("sped/golden/efd_completo_%1.txt").arg(ini.year()));
        // The sample data must pass the component's checks in all three layouts; a field that
        // becomes required shows up here as well as in the reference.
        EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    }
}

TEST(ArquivoEFD, BlocksOnEachSideOfTheLayoutBranches) {
    const std::pair<QDate, TVizeVersaoLeiauteSPEDFiscal> leiautes[] = {{QDate(2016, 1, 1), vlVersao109},
                                                                       {QDate(2018, 1, 1), vlVersao111},
                                                                       {QDate(2019, 1, 1), vlVersao112},
                                                                       {QDate(2024, 1, 1), vlVersao117}};
    // Each reference joins the sections of the four layouts in the order of the table, so adding a
    // layout changes all four references. Files are generated anew for each block, 16 in all.
    for (const char bloco : {'C', 'E', 'H', '1'}) {
        QByteArray todos;
        for (const auto& [ini, ver] : leiautes)
            todos += LinhasDoBloco(GeraArquivo(ini, ver), bloco, ver);
        EXPECT_GOLDEN(todos, QStringLiteral("sped/golden/efd_bloco_%1.txt").arg(QLatin1Char(bloco)));
    }
}

TEST(ArquivoEFD, AWriterFailureMidwayLeavesTheFolderAsItWas) {
    QTemporaryDir dir;
    const QString nome = dir.filePath(QStringLiteral("SPED.txt"));
    {
        // The inner scope closes the file, and so flushes it, before the component works in the
        // same folder.
        QFile f(nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("anterior\r\n");
    }
    TVizeSPEDFiscal s;
    s.SetLinhasBuffer(2); // lines reach the temporary file before the failure
    s.SetDT_INI(QDate(2019, 1, 1));
    s.SetDT_FIN(QDate(2019, 1, 31));
    s.SetPath(dir.path());
    s.SetArquivo(QStringLiteral("SPED.txt"));
    PreencheArquivo(s, vlVersao112);
    // The last C100 left by PreencheArquivo is 503, which the check handler aborts. A new one is
    // needed so that the C185 below hangs from a document that gets written.
    s.Bloco_C()->RegistroC100New();
    // Assigning the text must succeed; the failure is expected later, when the writer needs a
    // number from it.
    s.Bloco_C()->RegistroC185New()->VL_UNIT_ICMS_OP_CONV = QStringLiteral("não é número");
    EXPECT_THROW(s.SaveFileTXT(), EVizeTXTClassErro);
    EXPECT_EQ(ReadFile(nome), QByteArray("anterior\r\n"));
    // Hidden files are listed too, so a leftover temporary file would be noticed even under a
    // hidden name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList(QStringLiteral("SPED.txt")));
}
