/*
 * Generates the EFD ICMS/IPI and EFD Contribuições files from a seeded month and checks them at
 * three levels: the staged SPED tables, the text written, and outside references such as golden
 * files and a recount script. The fixture opens a temporary database, fills it through small
 * insert helpers and prepares a request that each test adjusts before calling Gera. The
 * Contribuições fixture inherits all of this and changes only the type of file. Other tests cover
 * regeneration, failure, two companies at once and the choice of layout version by date.
 */
#include "reports/ServicoSped.h"
#include "LinhasArquivo.h"
#include "core/Sessao.h"
#include "platform/Exception.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"
#include "support/Golden.h"
#include "support/Paths.h"
#include "support/TempDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <memory>

using namespace qelt;
using reports::TPedidoSped;
using reports::TServicoSped;

namespace {

double Valor(const QString& campo) {
    return QString(campo).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// The cross-register rules of the guide: every COD_PART in 0150, COD_ITEM in 0200, UNID
// in 0190, H005 equal to the sum of its H010, C190 equal to its document's C170 groups
// (in a file whose documents carry C190).
QStringList Cruzamento(const QStringList& linhas, bool comC190 = true) {
    // The codes are gathered in a pass of their own, so the second pass can check a reference
    // wherever the record it points to stands in the file.
    QSet<QString> part, itens, unid;
    for (const QString& l : linhas) {
        const QStringList c = l.split(QLatin1Char('|'));
        if (c[1] == QLatin1String("0150")) part << c[2];
        if (c[1] == QLatin1String("0190")) unid << c[2];
        if (c[1] == QLatin1String("0200")) itens << c[2];
    }
    QStringList falhas;
    // The two maps hold the groups of the current document only; fechaDocumento compares and
    // empties them before the next one.
    QMap<QString, double> c170, c190;
    double h005 = 0, h010 = 0;
    // Closes the document read so far. A C170 group with no C190 reads as 0 there and is reported
    // unless its ICMS is 0 too. For the first C100 both maps are empty and nothing happens.
    auto fechaDocumento = [&](int linha) {
        // In a file without C190 there is nothing to compare with; emptying the items makes the
        // loop below do nothing.
        if (!comC190) c170.clear();
        for (auto it = c170.cbegin(); it != c170.cend(); ++it)
            if (qAbs(c190.value(it.key()) - it.value()) > 0.005)
                falhas
                    << QStringLiteral("C190 %1 difere dos C170 antes da linha %2").arg(it.key()).arg(linha);
        c170.clear();
        c190.clear();
    };
    for (int i = 0; i < linhas.size(); ++i) {
        const QStringList c = linhas[i].split(QLatin1Char('|'));
        const QString r = c[1];
        if (r == QLatin1String("C100")) {
            fechaDocumento(i);
            // A document may have no participant, as with an NFC-e to an unnamed consumer; only a
            // code that is present must exist in 0150.
            if (!c[4].isEmpty() && !part.contains(c[4]))
                falhas << QStringLiteral("COD_PART %1 fora da 0150").arg(c[4]);
        } else if (r == QLatin1String("C170")) {
            if (!itens.contains(c[3])) falhas << QStringLiteral("COD_ITEM %1 fora da 0200").arg(c[3]);
            if (!unid.contains(c[6])) falhas << QStringLiteral("UNID %1 fora da 0190").arg(c[6]);
            // Items of one CST, CFOP and rate add up. The key uses the fields as written, commas
            // included, which works because the C190 key comes from the same file.
            c170[c[10] + u'/' + c[11] + u'/' + c[14]] += Valor(c[15]); // CST, CFOP, rate: ICMS
        } else if (r == QLatin1String("C190")) {
            if (c170.isEmpty()) continue; // outputs list no items
            c190[c[2] + u'/' + c[3] + u'/' + c[4]] += Valor(c[7]);
        } else if (r == QLatin1String("C990")) {
            // No C100 follows the last document, so the end of the block has to close it.
            fechaDocumento(i);
        } else if (r == QLatin1String("0200")) {
            if (!unid.contains(c[6])) falhas << QStringLiteral("UNID_INV %1 fora da 0190").arg(c[6]);
        } else if (r == QLatin1String("H005")) {
            h005 = Valor(c[3]);
        } else if (r == QLatin1String("H010")) {
            if (!itens.contains(c[2])) falhas << QStringLiteral("H010 %1 fora da 0200").arg(c[2]);
            if (!unid.contains(c[3])) falhas << QStringLiteral("H010 UNID %1 fora da 0190").arg(c[3]);
            h010 += Valor(c[6]);
        }
    }
    // With no inventory both sides are 0 and the rule holds.
    if (qAbs(h005 - h010) > 0.005) falhas << QStringLiteral("H005 %1 e soma das H010 %2").arg(h005).arg(h010);
    return falhas;
}

// Company 1 (and 2) with a month of March 2025: purchases, own NF-e and NFC-e.
class SpedFiscalServico : public ::testing::Test {
protected:
    void SetUp() override {
        // Gives each test's connection a name of its own within the process.
        static int n = 0;
        conn = std::make_unique<data::TConnection>("spedf" + QString::number(++n));
        conn->SetParams({"SYSDBA", test::SenhaBanco(), "", "", db.Path()});
        conn->Open();
        // The session holds a plain pointer to the connection, which conn owns; it is valid until
        // TearDown.
        sessao.Conexao = conn.get();
        sessao.Empresa = 1;
        sessao.Usuario = 7;
        Semeia();
        pedido.Inicio = QDate(2025, 3, 1);
        pedido.Fim = QDate(2025, 3, 31);
        pedido.Contador = 1;
        pedido.Inventario = true;
        // Files go under a Sped folder inside the temporary database's folder, so tests do not see
        // one another's output.
        pedido.PastaPrograma = db.Folder();
    }
    // Closes the connection while the temporary database still exists; the members are destroyed
    // only after this.
    void TearDown() override { conn.reset(); }

    void Exec(const QString& sql) { data::ExecStatement(*conn, sql); }
    QVariant Sql(const QString& sql) { return data::ExecScalar(*conn, sql); }

    void Semeia() {
        // The CNPJ is stored with punctuation, while Caminho expects only its digits in the file
        // name.
        Exec("INSERT INTO EMPRESA (CODIGO, RAZAO, FANTASIA, CNPJ, IE, UF, ID_CIDADE, ENDERECO, NUMERO, "
             "BAIRRO, CEP, "
             "FONE, EMAIL) VALUES (1, 'MERCEARIA SÃO JOÃO LTDA', 'SÃO JOÃO', '11.222.333/0001-81', "
             "'110.042.490.114', "
             "'SP', 3550308, 'AV PAULISTA', '1000', 'BELA VISTA', '01310-100', '(11) 3333-4444', "
             "'loja@sj.com.br')");
        // 0000 requires the branch's own state registration
        Exec("INSERT INTO EMPRESA (CODIGO, RAZAO, FANTASIA, CNPJ, IE, UF, ID_CIDADE) VALUES (2, 'FILIAL', "
             "'FILIAL', '11222333000262', '110.042.490.114', 'SP', 3550308)");
        Exec("INSERT INTO SPED_CONFIG (FK_EMPRESA, IND_PERFIL, IND_ATIV, IND_EXP) VALUES (1, 'A', 'I', 'N')");
        Exec("INSERT INTO CONTADOR (CODIGO, NOME, CNPJ, CRC, CEP, ENDERECO, NUMERO, BAIRRO, COD_MUN, FONE, "
             "EMAIL, "
             "FK_EMPRESA) VALUES (1, 'ANA CONTADORA', '529.982.247-25', '1SP123456', '01310100', 'RUA A', "
             "'10', "
             "'CENTRO', 3550308, '1144445555', 'ana@contab.com.br', 1)");
        // the branch's own accountant record: 0100 is required in its file too
        Exec("INSERT INTO CONTADOR (CODIGO, NOME, CNPJ, CRC, CEP, ENDERECO, NUMERO, BAIRRO, COD_MUN, FONE, "
             "EMAIL, FK_EMPRESA) VALUES (2, 'ANA CONTADORA', '529.982.247-25', '1SP123456', '01310100', "
             "'RUA A', '10', 'CENTRO', 3550308, '1144445555', 'ana@contab.com.br', 2)");
        Exec("INSERT INTO UNIDADE (CODIGO, DESCRICAO) VALUES ('UN', 'UNIDADE')");
        Exec("INSERT INTO UNIDADE (CODIGO, DESCRICAO) VALUES ('KG', 'QUILOGRAMA')");
        // No product uses CX. It appears only on an NFC-e item below, so 0190 must also take units
        // from items, not just from products.
        Exec("INSERT INTO UNIDADE (CODIGO, DESCRICAO) VALUES ('CX', 'CAIXA')");
        Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, TIPO) VALUES ('5102', 'VENDA', 'S')");
        Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, TIPO) VALUES ('1202', 'DEVOLUCAO', 'E')");
        // supplier 7 and customer 7: participants 17 and 27
        Exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CNPJ, IE, ENDERECO, NUMERO, BAIRRO, CODMUN) VALUES "
             "(7, 1, 'FORNECEDOR ALFA SA', '00.000.000/0001-91', '110.042.490.114', 'RUA B', '20', 'CENTRO', "
             "3550308)");
        // A participant with no address, no state registration and city 0, to run the writer on
        // incomplete records.
        Exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CNPJ, ENDERECO, CODMUN) VALUES "
             "(8, 1, 'JOSÉ CLIENTE', '529.982.247-25', NULL, 0)");
        Exec(
            "INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, CODBARRA, UNIDADE, TIPO, NCM, PR_CUSTO) VALUES "
            "(1, 1, 'ARROZ 5KG', '7891000100103', 'UN', '00', '10063021', 20)");
        Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, UNIDADE, TIPO, NCM, PR_CUSTO) VALUES "
             "(2, 1, 'FEIJÃO', 'KG', '00', '07133399', 1.01)");
        Exec("INSERT INTO PRODUTO (CODIGO, EMPRESA, DESCRICAO, UNIDADE, TIPO, NCM, PR_CUSTO) VALUES "
             "(3, 1, 'REFRIGERANTE', 'UN', '00', '22021000', 3)");

        // 2024 stock: 10 rice and 0.3 kg of beans bought, 4 rice sold on an NFC-e
        Compra(1, "100", "2024-06-10", "F", "55", 10, 0);
        Item(1, 1, 1, 10, 200, "00", "01");
        Item(2, 1, 2, 0.3, 0.3, "00", "01");
        NFCe(1, 1, "2024-07-01", "T", 0);
        // Arguments are code, NFC-e, product, quantity, total and unit: this takes 4 units of
        // product 3.
        NFCeItem(1, 1, 3, 4, 12, "UN");

        // March 2025: an ST purchase, a cancelled one, an open one and one of April
        Compra(2, "200", "2025-03-31", "F", "55", 1000, 500, 50);
        // ICMS base 300 of a value of 700, and ST base 200 with the item's own ST left at 0. The
        // ST the file shows for it has to come from the purchase header.
        Item(3, 2, 1, 10, 700, "10", "01", 300, 200, 0);
        // Base 200 at 18% gives 36,00 of ICMS; together with the 54,00 of the item above these are
        // the purchase's two credit groups.
        Item(4, 2, 2, 100, 200, "00", "07", 200, 0, 0);
        Compra(3, "201", "2025-03-15", "C", "55", 100, 0);
        // This item exists in the table although its purchase is cancelled, so a test can check
        // that it is not staged.
        Item(5, 3, 1, 1, 100, "00", "01");
        Compra(4, "202", "2025-03-15", "A", "55", 100, 0);
        Compra(5, "203", "2025-04-01", "F", "55", 100, 0);
        // own NF-e: a sale, a cancelled and a denied one, and a return taken in
        NFe(1, 10, "2025-03-05", "2", "5102", 8, 60);
        NFeItem(1, 1, 1, 3, 60, "5102");
        NFe(2, 11, "2025-03-06", "3", "5102", 8, 20);
        NFeItem(2, 2, 1, 1, 20, "5102");
        // The denied note has a header and no item.
        NFe(3, 12, "2025-03-07", "6", "5102", 8, 20);
        NFe(4, 13, "2025-03-08", "2", "1202", 8, 20);
        NFeItem(4, 4, 1, 1, 20, "1202");
        // an NFC-e to nobody, its item sold by the box (a unit no product uses)
        NFCe(2, 50, "2025-03-10", "T", 0);
        // The two items add to 12 + 3 = 15, the fixed total NFCe writes in the header. Keep the
        // sum when changing them.
        NFCeItem(2, 2, 3, 2, 12, "CX");
        NFCeItem(3, 2, 3, 1, 3, "UN");
        // the other company's month
        NFCe(3, 60, "2025-03-10", "T", 0, 2);
        NFCeItem(4, 3, 3, 1, 3, "UN");
    }

    // Inserts a purchase from supplier 7 for company 1, with the same date for issue and entry.
    // The subtotal is the total less ST, as in 1000 - 50 = 950, and serves as the ICMS base at
    // 18%. Freight, expenses, discount and IPI go in as 0; tests that need them update the row
    // afterwards.
    void Compra(int id, const char* nota, const char* entrada, const char* status, const char* modelo,
                double total, double baseSt, double totalSt = 0) {
        const double subtotal = total - totalSt - (baseSt > 0 ? 0 : 0);
        data::ExecStatement(*conn,
                            "INSERT INTO COMPRA (ID, EMPRESA, DTENTRADA, DTEMISSAO, FORNECEDOR, NR_NOTA, "
                            "MODELO, SERIE, CHAVE, STATUS, "
                            "EHFISCAL, SUBTOTAL, FRETE, DESPESAS, SEGURO, DESCONTO, BASE_ICM, TOTAL_ICM, "
                            "TOTAL_IPI, BASE_ST, TOTAL_ST, "
                            "TOTAL_PIS, TOTAL_COF, TOTAL) VALUES (:I, 1, :E, :E, 7, :N, :M, '1', :K, :S, "
                            "'S', :SUB, 0, 0, 0, 0, :B, :BI, 0, "
                            ":BS, :TS, 0, 0, :T)",
                            {{"I", id},
                             {"E", QDate::fromString(entrada, Qt::ISODate)},
                             {"N", nota},
                             {"M", modelo},
                             {"K", QString("3525031122233300018155001%1").arg(id, 19, 10, QLatin1Char('0'))},
                             {"S", status},
                             {"SUB", subtotal},
                             {"B", subtotal},
                             {"BI", subtotal * 0.18},
                             {"BS", baseSt},
                             {"TS", totalSt},
                             {"T", total}});
    }
    // Inserts a purchase item under CFOP 1102 at 18%. The id is also its item number, and one CST
    // serves both PIS and COFINS.
    void Item(int id, int compra, int produto, double qtd, double valor, const char* cst, const char* cstPis,
              double baseIcms = -1, double baseSt = 0, double vlSt = 0) {
        // A negative base means "not given" and takes the item's value. An explicit 0 is kept,
        // which the test of a purchase without ICMS base depends on.
        if (baseIcms < 0) baseIcms = valor;
        data::ExecStatement(*conn,
                            "INSERT INTO COMPRA_ITENS (ID, FK_COMPRA, ITEM, FK_PRODUTO, CFOP, CST_ICM, "
                            "CST_PIS, CST_COF, CST_IPI, QTD, "
                            "VL_ITEM, BASE_ICMS, ALIQ_ICMS, VL_ICMS, BASE_ST, ALIQ_ST, VL_ST, VL_IPI, "
                            "SEGURO, DESPESA, FRETE1, DESCONTO, "
                            "BASE_PIS, ALIQ_PIS, VL_PIS, BASE_COF, ALIQ_COF, VL_COF) VALUES (:I, :C, :I, :P, "
                            "'1102', :CST, :PIS, :PIS, "
                            "'00', :Q, :V, :B, 18, :VI, :BS, 0, :VS, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)",
                            {{"I", id},
                             {"C", compra},
                             {"P", produto},
                             {"CST", cst},
                             {"PIS", cstPis},
                             {"Q", qtd},
                             {"V", valor},
                             {"B", baseIcms},
                             {"VI", baseIcms * 0.18},
                             {"BS", baseSt},
                             {"VS", vlSt}});
    }
    // Inserts an NF-e of company 1 taxed at 18% on its total. Only a CFOP starting with 1 is
    // stored as movement E, so the import under 3102 goes in as S and its expected credit cannot
    // rest on MOVIMENTO.
    void NFe(int codigo, int numero, const char* data, const char* situacao, const char* cfop, int cliente,
             double total) {
        data::ExecStatement(
            *conn,
            "INSERT INTO NFE_MASTER (CODIGO, NUMERO, SERIE, CHAVE, DATA_EMISSAO, SITUACAO, CFOP, ID_CLIENTE, "
            "FKEMPRESA, "
            "MOVIMENTO, SUBTOTAL, DESCONTO, TOTAL, BASEICMS, TOTALICMS) VALUES (:C, :N, '1', :K, :D, :S, :F, "
            ":CL, 1, :M, "
            ":T, 0, :T, :T, :I)",
            {{"C", codigo},
             {"N", numero},
             {"K", QString("35250311222333000181550010%1").arg(numero, 18, 10, QLatin1Char('0'))},
             {"D", QDate::fromString(data, Qt::ISODate)},
             {"S", situacao},
             {"F", cfop},
             {"CL", cliente},
             {"M", QString(cfop).startsWith('1') ? "E" : "S"},
             {"T", total},
             {"I", total * 0.18}});
    }
    // Writes item number 1 with CST 000 and unit UN, so it suits notes of a single item. There are
    // no ST fields: the substitution test adds them by UPDATE.
    void NFeItem(int codigo, int nfe, int produto, double qtd, double total, const char* cfop) {
        data::ExecStatement(
            *conn,
            "INSERT INTO NFE_DETALHE (CODIGO, FKNFE, ITEM, ID_PRODUTO, QTD, TOTAL, DESCONTO, CFOP, CST, "
            "UNIDADE, BASE_ICMS, ALIQ_ICMS, VALOR_ICMS, CST_IPI, CST_PIS, CST_COFINS) VALUES (:C, :N, 1, :P, "
            ":Q, :T, 0, :F, '000', 'UN', :T, 18, :I, '50', '01', '01')",
            {{"C", codigo},
             {"N", nfe},
             {"P", produto},
             {"Q", qtd},
             {"T", total},
             {"F", cfop},
             {"I", total * 0.18}});
    }
    // Header amounts are fixed at 15 and 2,70 of ICMS (18%), whatever items are added. The key
    // differs from the NF-e's in its model digits, 65 in place of 55.
    void NFCe(int codigo, int numero, const char* data, const char* situacao, int cliente, int empresa = 1) {
        data::ExecStatement(
            *conn,
            "INSERT INTO NFCE_MASTER (CODIGO, NUMERO, SERIE, CHAVE, DATA_EMISSAO, SITUACAO, ID_CLIENTE, "
            "FKEMPRESA, SUBTOTAL, DESCONTO, TOTAL, BASEICMS, TOTALICMS) VALUES (:C, :N, '1', :K, :D, :S, "
            ":CL, :E, 15, 0, 15, 15, 2.7)",
            {{"C", codigo},
             {"N", numero},
             {"K", QString("35250311222333000181650010%1").arg(numero, 18, 10, QLatin1Char('0'))},
             {"D", QDate::fromString(data, Qt::ISODate)},
             {"S", situacao},
             {"CL", cliente},
             {"E", empresa}});
    }
    // The code is used as the item number too, so several items of one NFC-e keep different
    // numbers. The unit comes from the caller, which lets a sale use one the product does not
    // have.
    void NFCeItem(int codigo, int nfce, int produto, double qtd, double total, const char* unidade) {
        data::ExecStatement(
            *conn,
            "INSERT INTO NFCE_DETALHE (CODIGO, FKVENDA, ITEM, ID_PRODUTO, QTD, VALOR_ITEM, VDESCONTO, CFOP, "
            "CST, "
            "UNIDADE, BASE_ICMS, ALIQ_ICMS, VALOR_ICMS, CST_PIS, CST_COFINS) VALUES (:C, :N, :C, :P, :Q, :T, "
            "0, '5102', '000', :U, :T, 18, :I, '01', '01')",
            {{"C", codigo},
             {"N", nfce},
             {"P", produto},
             {"Q", qtd},
             {"T", total},
             {"U", unidade},
             {"I", total * 0.18}});
    }

    // Company digits, kind of file, then month and year. The derived fixture hides this method
    // with its own, so each group of tests looks at its own kind of file.
    QString Caminho() const { return db.Folder() + "/Sped/11222333000181_SPF_032025.txt"; }
    // The same request with accountant 2, the record that belongs to company 2. The session still
    // has to be switched to that company.
    TPedidoSped DaFilial() const {
        TPedidoSped p = pedido;
        p.Contador = 2;
        return p;
    }

    // Declared first so that it is destroyed last, after everything that uses the database.
    test::TempDatabase db;
    std::unique_ptr<data::TConnection> conn;
    core::TSessao sessao;
    TPedidoSped pedido;
};

// E110 traced to the seed: debits 60 x 18% = 10,80 from NF-e 10 and 15 x 18% = 2,70 from NFC-e 50;
// credits 300 x 18% = 54,00 and 200 x 18% = 36,00 from purchase 200, and 20 x 18% = 3,60 from
// return 13.
TEST_F(SpedFiscalServico, MesCompletoPassaNaRecontagemNoCruzamentoEIgualAoConferido) {
    const auto r = TServicoSped(sessao).Gera(pedido, [] { return true; });
    ASSERT_TRUE(r.Gerado);
    EXPECT_EQ(r.Arquivo, Caminho());
    const QStringList linhas = test::LinhasArquivo(r.Arquivo);
    ASSERT_FALSE(linhas.isEmpty());
    // Compared with an empty list rather than tested for emptiness, so a failure prints the broken
    // rules.
    EXPECT_EQ(Cruzamento(linhas), QStringList());

    // Checked by hand: C100 IND_FRT 9 on every document (none carries freight or a note saying
    // otherwise); entry C170 CST_IPI 00 (the industrial company's entry twin of the notes' 50);
    // E110 debits 13,50 (exits' C190: 10,80 + 2,70), credits 93,60 (entries' C190: 54,00 +
    // 36,00 + 3,60) and 80,10 of credit carried forward.
    // Changed on purpose: the entries' C170 IND_MOV is 0 (their goods moved the stock), where 1
    // stood; the NFC-e's C100 IND_PGTO is 0 (a consumer's note is paid at once), where 2 stood.
    QFile f(r.Arquivo);
    // Read as raw bytes, so the encoding and the line ends are part of the comparison.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_GOLDEN(f.readAll(), "reports/golden/spf_32025.txt");

    QProcess recontagem;
    recontagem.start("bash", {test::SourceDir() + "/tests/sped/recontagem.sh", db.Folder() + "/Sped"});
    // Fatal: exitCode means nothing until the process has ended.
    ASSERT_TRUE(recontagem.waitForFinished(60000));
    EXPECT_EQ(recontagem.exitCode(), 0) << recontagem.readAll().toStdString();
}

TEST_F(SpedFiscalServico, RegeracaoRecusadaNadaMudaAceitaRefazSoEstaExecucao) {
    // An empty callback is enough here: the month has no earlier run, so there is nothing to ask.
    const auto primeira = TServicoSped(sessao).Gera(pedido, {});
    ASSERT_TRUE(primeira.Gerado);
    // the other company's run of the same month
    core::TSessao filial = sessao;
    // filial is a copy, so changing its company leaves sessao alone, though both use the same
    // connection.
    filial.Empresa = 2;
    const auto daFilial = TServicoSped(filial).Gera(DaFilial(), {});
    ASSERT_TRUE(daFilial.Gerado);
    const int linhasFilial =
        Sql(QString("SELECT COUNT(*) FROM SPED_C100 WHERE FK_SPED = %1").arg(daFilial.CodSped)).toInt();
    // The branch has a single document in the month, NFC-e 60.
    ASSERT_EQ(linhasFilial, 1);
    // Counted before the second run, to show later that regenerating replaces the rows and does
    // not add to them.
    const int c100 =
        Sql(QString("SELECT COUNT(*) FROM SPED_C100 WHERE FK_SPED = %1").arg(primeira.CodSped)).toInt();
    // The generated file is swapped for a marker text, so any rewrite, even one with identical
    // content, becomes visible.
    QFile::remove(Caminho());
    QFile marca(Caminho());
    ASSERT_TRUE(marca.open(QIODevice::WriteOnly));
    marca.write("anterior");
    marca.close();

    bool perguntou = false;
    // The comma expression records that the question was asked and then answers no.
    const auto recusada = TServicoSped(sessao).Gera(pedido, [&] { return perguntou = true, false; });
    EXPECT_TRUE(perguntou);
    EXPECT_FALSE(recusada.Gerado);
    EXPECT_EQ(test::LinhasArquivo(Caminho()), QStringList{"anterior"});

    pedido.Substituto = true;
    const auto aceita = TServicoSped(sessao).Gera(pedido, [] { return true; });
    // An accepted rerun keeps its SPED row; the rows staged under it are as many as before, and
    // the branch's single one is untouched.
    EXPECT_EQ(aceita.CodSped, primeira.CodSped);
    EXPECT_EQ(Sql("SELECT REMESSA FROM SPED WHERE CODIGO = " + QString::number(aceita.CodSped)).toString(),
              "S");
    EXPECT_EQ(Sql(QString("SELECT COUNT(*) FROM SPED_C100 WHERE FK_SPED = %1").arg(aceita.CodSped)).toInt(),
              c100);
    EXPECT_EQ(Sql(QString("SELECT COUNT(*) FROM SPED_C100 WHERE FK_SPED = %1").arg(daFilial.CodSped)).toInt(),
              1);
    // One row per company, with none added by the refused or the repeated run.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM SPED").toInt(), 2);
    EXPECT_NE(test::LinhasArquivo(Caminho()), QStringList{"anterior"});
}

// Runs two companies on separate connections with overlapping transactions. Keys worked out from
// the rows each side can see would risk a clash, because the second cannot see the first one's.
TEST_F(SpedFiscalServico, DuasEmpresasEncenadasAoMesmoTempoEmTerminaisDiferentes) {
    data::TConnection outra("sped-outro-terminal");
    outra.SetParams({"SYSDBA", test::SenhaBanco(), "", "", db.Path()});
    outra.Open();
    core::TSessao filial = sessao;
    filial.Conexao = &outra;
    filial.Empresa = 2;
    outra.StartTransaction(); // its view is older than the first run's rows
    const auto primeira = TServicoSped(sessao).Gera(pedido, {});
    ASSERT_TRUE(primeira.Gerado);
    const auto daFilial = TServicoSped(filial).Gera(DaFilial(), {});
    ASSERT_TRUE(daFilial.Gerado);
    // The counts below go through the first connection, which sees the branch's rows only after
    // this commit.
    outra.Commit();
    EXPECT_EQ(Sql(QString("SELECT COUNT(*) FROM SPED_C100 WHERE FK_SPED = %1").arg(daFilial.CodSped)).toInt(),
              1);
    EXPECT_GT(Sql(QString("SELECT COUNT(*) FROM SPED_C100 WHERE FK_SPED = %1").arg(primeira.CodSped)).toInt(),
              1);
}

// A first good run leaves something to lose; the second one is made to fail on a note number with
// a letter. File, staged rows and folder must all be as the first run left them.
TEST_F(SpedFiscalServico, FalhaDeixaBancoEPastaComoAntes) {
    ASSERT_TRUE(TServicoSped(sessao).Gera(pedido, {}).Gerado);
    const QStringList antes = test::LinhasArquivo(Caminho());
    const int staged = Sql("SELECT COUNT(*) FROM SPED_C170").toInt();
    Exec("UPDATE COMPRA SET NR_NOTA = '12A' WHERE ID = 2");
    try {
        TServicoSped(sessao).Gera(pedido, [] { return true; });
        FAIL() << "a nota que não é número passou";
    } catch (const Exception& e) {
        // The message has to carry the offending number so the user can find the purchase.
        EXPECT_TRUE(e.Message().contains("12A")) << e.Message().toStdString();
    }
    EXPECT_EQ(test::LinhasArquivo(Caminho()), antes);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM SPED_C170").toInt(), staged);
    // Hidden files and folders are listed too, so a temporary file left by the failed run would
    // show.
    EXPECT_EQ(
        QDir(db.Folder() + "/Sped").entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{"11222333000181_SPF_032025.txt"});
}

// Both files refuse a period that ends after today, with the Sintegra's words, before anything
// is written.
TEST_F(SpedFiscalServico, PeriodoQueTerminaDepoisDeHojeRecusadoNosDoisArquivos) {
    const int antes = Sql("SELECT COUNT(*) FROM SPED").toInt();
    // Both kinds go through the same check, so neither can drop the rule unnoticed.
    for (const reports::TTipoSped tipo : {reports::TTipoSped::Fiscal, reports::TTipoSped::Contribuicoes}) {
        TPedidoSped p = pedido;
        p.Tipo = tipo;
        // The dates hang on the session's today, so the test holds on any day. Ending tomorrow is
        // the nearest period that must be refused.
        p.Inicio = sessao.Hoje().addDays(-3);
        p.Fim = sessao.Hoje().addDays(1);
        try {
            TServicoSped(sessao).Gera(p, [] { return true; });
            // ADD_FAILURE lets the loop go on to the second kind of file, where FAIL would leave
            // the test.
            ADD_FAILURE() << "a period not over yet was written";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Data Final não pode ser maior que a data atual"));
        }
    }
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM SPED").toInt(), antes);
}

TEST_F(SpedFiscalServico, RateioDaCompraComSTSoNoItemComBaseST) {
    const auto r = TServicoSped(sessao).Gera(pedido, {});
    // purchase 2: total 1000 = subtotal 950 + ST 50: residual 0; item 1 with ST base 200 gets VL_ST 200 x 0.1
    const QVariantMap doc = data::ExecRow(
        *conn, QString("SELECT * FROM SPED_C100 WHERE FK_SPED = %1 AND NUM_DOC = 200").arg(r.CodSped));
    EXPECT_DOUBLE_EQ(doc.value("VL_OUT_DA").toDouble(), 0);
    // Ordering by product puts the rice, the item with an ST base, at index 0 and the beans at
    // index 1.
    const QList<QVariantMap> itens =
        data::ExecRows(*conn, QString("SELECT * FROM SPED_C170 WHERE FK_C100 = %1 ORDER BY FK_PRODUTO")
                                  .arg(doc.value("CODIGO").toInt()));
    ASSERT_EQ(itens.size(), 2);
    // The rate is the header's ST over its ST base, 50 / 500 = 0.1, applied to the item's base of
    // 200.
    EXPECT_DOUBLE_EQ(itens[0].value("VL_ICMS_ST").toDouble(), 20);
    // The purchase stores the supplier's codes 01 and 07; the entry is staged with 50 and 71 in
    // their place.
    EXPECT_EQ(itens[0].value("CST_PIS").toString(), "50");
    EXPECT_EQ(itens[1].value("CST_PIS").toString(), "71");
    EXPECT_DOUBLE_EQ(itens[1].value("VL_OPR").toDouble(), 200);
    // the cancelled purchase: a document without items
    EXPECT_EQ(Sql(QString("SELECT COUNT(*) FROM SPED_C170 I JOIN SPED_C100 D ON D.CODIGO = I.FK_C100 WHERE "
                          "D.NUM_DOC = 201"))
                  .toInt(),
              0);
}

// The residual of a purchase goes to its other expenses; with an ST base but no ICMS base
// there is nothing to spread it over, so no item gets a share.
TEST_F(SpedFiscalServico, ResiduoDaCompraEmOutrasDespesasSemBaseICMSSemRateio) {
    // Residual: 1000 - (900 + 50 + 10 + 20) = 20. Added to the 10 already in DESPESAS it gives the
    // 30 expected in VL_OUT_DA.
    Exec("UPDATE COMPRA SET TOTAL = 1000, SUBTOTAL = 900, FRETE = 50, DESPESAS = 10, DESCONTO = 0, TOTAL_IPI "
         "= 20, "
         "BASE_ST = 0, TOTAL_ST = 0 WHERE ID = 2");
    Compra(6, "204", "2025-03-20", "F", "55", 110, 100, 10);
    // Compra set the subtotal to 110 - 10 = 100; lowering it to 90 is what creates the residual of
    // 10.
    Exec("UPDATE COMPRA SET BASE_ICM = 0, SUBTOTAL = 90 WHERE ID = 6");
    Item(7, 6, 1, 1, 90, "10", "01", 0, 100, 0);
    const auto r = TServicoSped(sessao).Gera(pedido, {});
    auto doc = [&](int nota) {
        return data::ExecRow(
            *conn,
            QString("SELECT * FROM SPED_C100 WHERE FK_SPED = %1 AND NUM_DOC = %2").arg(r.CodSped).arg(nota));
    };
    EXPECT_DOUBLE_EQ(doc(200).value("VL_OUT_DA").toDouble(), 30);
    // 110 - (90 + 10) = 10 of residual, no share for the item
    EXPECT_DOUBLE_EQ(doc(204).value("VL_OUT_DA").toDouble(), 10);
    const QVariantMap item = data::ExecRow(
        *conn, QString("SELECT * FROM SPED_C170 WHERE FK_C100 = %1").arg(doc(204).value("CODIGO").toInt()));
    // The operation value stays at the item's own 90, without residual or ST. The ST itself is
    // still shared: 100 x 10 / 100 = 10.
    EXPECT_DOUBLE_EQ(item.value("VL_OPR").toDouble(), 90);
    EXPECT_DOUBLE_EQ(item.value("VL_ICMS_ST").toDouble(), 10);
}

// The seeded month does have documents, so zero staged rows come from the request's flag and not
// from an empty database.
TEST_F(SpedFiscalServico, SemMovimentoNadaEncenaEAbreOsBlocosSemDados) {
    pedido.SemMovimento = true;
    const auto r = TServicoSped(sessao).Gera(pedido, {});
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM SPED_C100").toInt() + Sql("SELECT COUNT(*) FROM SPED_H005").toInt(),
              0);
    EXPECT_EQ(Sql("SELECT SEMMOVIMENTO FROM SPED").toString(), "T");
    QStringList regs;
    // Keeps the record's name and its first field, enough to tell an opening record with data (0)
    // from one without (1).
    for (const QString& l : test::LinhasArquivo(r.Arquivo))
        regs << l.section('|', 1, 2);
    EXPECT_TRUE(regs.contains("C001|1")) << regs.join(",").toStdString();
    // block E always holds its E100 (the layout accepts only 0 there), industrial or not
    EXPECT_TRUE(regs.contains("E001|0"));
    // Entries have the form name|field, so a C100 is looked for in the joined text, where the name
    // is followed by a pipe.
    EXPECT_FALSE(regs.contains("C100") || regs.join(',').contains("C100|") ||
                 regs.join(',').contains("H005|"));
}

// The EFD Contribuições run of the same month: outputs list their items, no totals and no
// inventory are staged.
class SpedContribuicoesServico : public SpedFiscalServico {
protected:
    // The base seeds the same month and leaves Inventario on; only the type changes. That no H005
    // is staged is therefore due to the kind of file.
    void SetUp() override {
        SpedFiscalServico::SetUp();
        pedido.Tipo = reports::TTipoSped::Contribuicoes;
    }
    QString Caminho() const { return db.Folder() + "/Sped/11222333000181_SPC_032025.txt"; }
    // Returns the complete lines of one record. The pipes on both sides of the name keep the match
    // exact.
    QStringList Registros(const QString& arquivo, const QString& reg) {
        QStringList l;
        for (const QString& linha : test::LinhasArquivo(arquivo))
            if (linha.startsWith('|' + reg + '|')) l << linha;
        return l;
    }
};

TEST_F(SpedContribuicoesServico, MesCompletoPassaNaRecontagemNoCruzamentoEIgualAoConferido) {
    // The default locale is taken before the run, to be compared with the one in force after it.
    const QLocale local;
    const auto r = TServicoSped(sessao).Gera(pedido, {});
    ASSERT_TRUE(r.Gerado);
    EXPECT_EQ(r.Arquivo, Caminho());
    EXPECT_EQ(QLocale(), local); // no process-wide setting changed
    // This file lists the items of its outputs but has no C190, so the totals rule is turned off
    // while the code references are still checked.
    EXPECT_EQ(Cruzamento(test::LinhasArquivo(r.Arquivo), false), QStringList());
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM SPED_C190").toInt(), 0);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM SPED_H005").toInt(), 0);

    // Checked by hand: the entry NF-e's C170 CST_IPI 00, the entry twin of its exit code 50.
    // Changed on purpose: every C170 IND_MOV is 0 (the goods moved the stock), where 1 stood; the
    // NFC-e's C100 IND_PGTO is 0 (paid at once), where 2 stood.
    QFile f(r.Arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_GOLDEN(f.readAll(), "reports/golden/spc_32025.txt");

    QProcess recontagem;
    recontagem.start("bash",
                     {test::SourceDir() + "/tests/sped/recontagem.sh", db.Folder() + "/Sped", "0ACDFIMP19"});
    ASSERT_TRUE(recontagem.waitForFinished(60000));
    EXPECT_EQ(recontagem.exitCode(), 0) << recontagem.readAll().toStdString();
}

// Notes staged one after another keep their own values, repeated or not: a key left null, an
// empty one and a filled one stay so, and each note keeps its own items and units.
// A failed EFD Contribuições leaves no file, as the EFD ICMS/IPI leaves none.
TEST_F(SpedContribuicoesServico, FalhaNaoDeixaArquivo) {
    Exec("UPDATE COMPRA SET NR_NOTA = '12A' WHERE ID = 2");
    try {
        TServicoSped(sessao).Gera(pedido, {});
        FAIL() << "a nota que não é número passou";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains("12A")) << e.Message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(Caminho()));
    // A folder that was never created lists as empty too, so either outcome passes.
    EXPECT_TRUE(QDir(db.Folder() + "/Sped")
                    .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)
                    .isEmpty());
    // This was the month's first run, so its own SPED row has to be undone along with the rest.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM SPED").toInt(), 0);
}

// Three NFC-e are staged in a row with different keys, statuses and numbers of items. If a value
// of one were carried into the next, for instance through a reused statement, a null key or a
// count would come out wrong.
TEST_F(SpedContribuicoesServico, CadaNotaEncenadaGuardaOsSeusValores) {
    NFCe(10, 51, "2025-03-11", "T", 0);
    NFCe(11, 52, "2025-03-11", "T", 0);
    NFCe(12, 53, "2025-03-11", "C", 0);
    Exec("UPDATE NFCE_MASTER SET CHAVE = NULL WHERE CODIGO = 10");
    Exec("UPDATE NFCE_MASTER SET CHAVE = '' WHERE CODIGO = 11");
    NFCeItem(10, 10, 1, 1, 5, "UN");
    NFCeItem(11, 11, 1, 1, 5, "UN");
    NFCeItem(12, 11, 2, 2.5, 7, "KG");
    NFCeItem(13, 12, 2, 2.5, 7, "KG");
    ASSERT_TRUE(TServicoSped(sessao).Gera(pedido, {}).Gerado);
    // Read from the table rather than spelled out again, so the test follows however NFCe builds
    // the key.
    const QString chave53 = Sql("SELECT CHAVE FROM NFCE_MASTER WHERE CODIGO = 12").toString();
    // For chave, a null pointer means the key must be null, an empty text that it must be empty,
    // and an asterisk that it must equal chave53. Note 52 has 1 UN + 2.5 KG, hence 2 units and a
    // quantity of 3.5.
    struct {
        int numero;
        const char *chave, *sit;
        int itens, unidades;
        double qtd;
    } const casos[] = {{51, nullptr, "00", 1, 1, 1}, {52, "", "00", 2, 2, 3.5}, {53, "*", "02", 1, 1, 2.5}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        // The LEFT JOIN keeps a note that lost all its items in the result, with a count of 0,
        // instead of returning no row.
        const QVariantMap d =
            data::ExecRow(*conn,
                          "SELECT D.CHV_NFE, D.COD_SIT, COUNT(I.CODIGO) AS ITENS, COUNT(DISTINCT "
                          "I.FK_UNIDADE) AS UNIDADES, "
                          "SUM(I.QTD) AS QTD FROM SPED_C100 D LEFT JOIN SPED_C170 I ON I.FK_C100 = D.CODIGO "
                          "WHERE D.COD_MOD = '65' AND D.NUM_DOC = :N GROUP BY D.CHV_NFE, D.COD_SIT",
                          {{"N", c.numero}});
        const QVariant chave = d.value("CHV_NFE");
        if (!c.chave)
            EXPECT_TRUE(chave.isNull());
        else
            EXPECT_EQ(chave.toString(), *c.chave == '*' ? chave53 : QString(c.chave));
        // A null key also turns into an empty string, so the comparison above cannot tell it from
        // an empty one; this line does.
        EXPECT_FALSE(c.chave && chave.isNull());
        EXPECT_EQ(d.value("COD_SIT").toString(), c.sit);
        EXPECT_EQ(d.value("ITENS").toInt(), c.itens);
        EXPECT_EQ(d.value("UNIDADES").toInt(), c.unidades);
        EXPECT_DOUBLE_EQ(d.value("QTD").toDouble(), c.qtd);
    }
}

TEST_F(SpedContribuicoesServico, SubstitutoExigeOReciboQueGuardaNaPrimeiraExecucao) {
    pedido.Substituto = true;
    // Only blanks, to show that a receipt made of spaces counts as none.
    pedido.Recibo = "   ";
    try {
        TServicoSped(sessao).Gera(pedido, {});
        FAIL() << "substituto sem recibo passou";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Digite o número do recibo do sped declarado anteriomente!");
    }
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM SPED").toInt(), 0);
    // The refusal comes before the output folder is even created.
    EXPECT_FALSE(QDir(db.Folder() + "/Sped").exists());

    // the EFD ICMS/IPI file of the month is a row of its own: no question for this one
    pedido.Tipo = reports::TTipoSped::Fiscal;
    // The request is still marked as a substitute with a blank receipt, and this file accepts it:
    // the receipt is demanded only for Contribuições.
    ASSERT_TRUE(TServicoSped(sessao).Gera(pedido, {}).Gerado);
    pedido.Tipo = reports::TTipoSped::Contribuicoes;
    pedido.Recibo = "1234567890";
    bool perguntou = false;
    // Answers yes if asked; the flag tells whether the question came up at all.
    const auto r = TServicoSped(sessao).Gera(pedido, [&] { return perguntou = true; });
    ASSERT_TRUE(r.Gerado);
    EXPECT_FALSE(perguntou);
    EXPECT_EQ(Sql("SELECT RECIBO FROM SPED WHERE CODIGO = " + QString::number(r.CodSped)).toString(),
              "1234567890");
    // Fields 2 to 5 of the opening record: layout version, type 1, one left blank, and the receipt
    // given in the request.
    EXPECT_EQ(Registros(r.Arquivo, "0000").value(0).section('|', 2, 5), "006|1||1234567890");

    pedido.Recibo = "999";
    ASSERT_TRUE(TServicoSped(sessao).Gera(pedido, [&] { return perguntou = true; }).Gerado);
    EXPECT_TRUE(perguntou);
    // The repeated run was accepted with receipt 999, yet the row keeps the one from the first.
    EXPECT_EQ(Sql("SELECT RECIBO FROM SPED WHERE CODIGO = " + QString::number(r.CodSped)).toString(),
              "1234567890");
    // One row for each kind of file; the repeated run reused its own.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM SPED").toInt(), 2);
}

// Unlike the EFD ICMS/IPI test, even block 0 must open as having no data, and no participant may
// be listed.
TEST_F(SpedContribuicoesServico, SemMovimentoSoAbreOsBlocosSemDados) {
    pedido.SemMovimento = true;
    const auto r = TServicoSped(sessao).Gera(pedido, {});
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM SPED_C100").toInt(), 0);
    EXPECT_EQ(Sql("SELECT SEMMOVIMENTO FROM SPED").toString(), "T");
    EXPECT_EQ(Registros(r.Arquivo, "0001"), QStringList{"|0001|1|"});
    EXPECT_EQ(Registros(r.Arquivo, "C001"), QStringList{"|C001|1|"});
    EXPECT_TRUE(Registros(r.Arquivo, "0150").isEmpty() && Registros(r.Arquivo, "C100").isEmpty());
}

// The guide's version table, read in place: each code's first month, and the month before it,
// carry the code the table gives them in the whole file.
TEST_F(SpedContribuicoesServico, CadaPeriodoLevaOCodigoDaVersaoDaTabelaDoGuia) {
    const QString relativo =
        "oracles/sped/manuals/Guia_Pratico_EFD_Contribuicoes_Versao_1_35 - 18_06_2021.txt.gz";
    QELT_EXIGE_SHARED(relativo);
    const QString guia = test::SharedFile(relativo);
    QProcess zcat;
    zcat.start("zcat", {guia});
    ASSERT_TRUE(zcat.waitForFinished(60000));
    const QString texto = QString::fromUtf8(zcat.readAllStandardOutput());
    const qsizetype ini = texto.indexOf("3.1.1- Tabela Versão do Leiaute");
    ASSERT_GE(ini, 0);
    // Cuts the table out between its heading and the first notes after it, so similar lines
    // elsewhere in the guide are not taken for versions.
    const QString tabela = texto.mid(ini, texto.indexOf("Observações", ini) - ini);
    QMap<QDate, QString> desde; // the last row of a date is the code in force from it
    // A row is a three-digit code, some text and a date at the end of the line. The multiline
    // option makes the anchors work on each line of the table.
    static const QRegularExpression linha(R"(^\s*(\d{3})\s+\S.*\s(\d{2}/\d{2}/\d{4})\s*$)",
                                          QRegularExpression::MultilineOption);
    for (auto m = linha.globalMatch(tabela); m.hasNext();) {
        const auto l = m.next();
        desde[QDate::fromString(l.captured(2), "dd/MM/yyyy")] = l.captured(1);
    }
    // Fails if the expression stops matching the guide's text, which would otherwise leave the
    // loop with little or nothing to check.
    ASSERT_EQ(desde.size(), 5) << tabela.toStdString();
    // Only the 0000 record matters here, so the periods are written without documents.
    pedido.SemMovimento = true;
    QString anterior;
    for (auto it = desde.cbegin(); it != desde.cend(); ++it) {
        QList<QPair<QDate, QString>> meses{{it.key(), it.value()}};
        // The month before a change must still carry the previous code. The first version has none
        // before it, so it is tested alone.
        if (!anterior.isEmpty()) meses.prepend({it.key().addMonths(-1), anterior});
        for (const auto& [mes, codigo] : meses) {
            pedido.Inicio = mes;
            // Last day of the month, which needs mes to be a first day: 01/01/2020 plus a month
            // less a day is 31/01/2020.
            pedido.Fim = mes.addMonths(1).addDays(-1);
            const auto r = TServicoSped(sessao).Gera(pedido, {});
            ASSERT_TRUE(r.Gerado) << mes.toString().toStdString();
            const QStringList l0000 = Registros(r.Arquivo, "0000");
            ASSERT_EQ(l0000.size(), 1);
            EXPECT_EQ(l0000[0].section('|', 2, 2), codigo) << mes.toString().toStdString();
        }
        anterior = it.value();
    }
}

TEST(VersaoLeiauteFiscal, PorInicioDoPeriodo) {
    struct Caso {
        QDate inicio;
        int versao;
        bool posterior;
    };
    // The first two cases are the two sides of one change: 30/06/2012 is still 4 and the next day
    // is 5. From 2026 on the number stays 18 and posterior is raised, telling the caller the
    // period lies beyond the last known layout.
    const Caso casos[] = {{QDate(2012, 6, 30), 4, false}, {QDate(2012, 7, 1), 5, false},
                          {QDate(2016, 3, 15), 9, false}, {QDate(2020, 1, 1), 13, false},
                          {QDate(2021, 1, 1), 14, false}, {QDate(2025, 12, 1), 18, false},
                          {QDate(2026, 1, 1), 18, true}};
    for (const Caso& c : casos) {
        // Reset for each case, so a flag raised by one cannot pass for the next one's.
        bool posterior = false;
        EXPECT_EQ(reports::VersaoLeiauteFiscal(c.inicio, &posterior), c.versao)
            << c.inicio.toString().toStdString();
        EXPECT_EQ(posterior, c.posterior);
    }
    // The CNPJ loses its punctuation and the day is dropped: 10 February 2024 gives 022024.
    EXPECT_EQ(reports::NomeArquivoSped("11.222.333/0001-81", reports::TTipoSped::Fiscal, QDate(2024, 2, 10)),
              "11222333000181_SPF_022024.txt");
    // the month takes two digits: January 2027 is 012027, which 12027 would read as December 202-7
    EXPECT_EQ(reports::NomeArquivoSped("11.222.333/0001-81", reports::TTipoSped::Fiscal, QDate(2027, 1, 1)),
              "11222333000181_SPF_012027.txt");
    EXPECT_EQ(
        reports::NomeArquivoSped("11.222.333/0001-81", reports::TTipoSped::Contribuicoes, QDate(2026, 12, 1)),
        "11222333000181_SPC_122026.txt");
}

// Dates come mostly in pairs around a change, such as 05/2018 with 3 and 06/2018 with 4. From 2020
// on the last version stays in force.
TEST(VersaoLeiauteContribuicoes, PorInicioDoPeriodo) {
    // the positions of 200, 201, 202, 310 and 320 in the writer's enumeration
    const QPair<QDate, int> casos[] = {
        {QDate(2011, 1, 1), 2}, {QDate(2012, 6, 1), 2},  {QDate(2012, 7, 1), 3}, {QDate(2018, 5, 1), 3},
        {QDate(2018, 6, 1), 4}, {QDate(2018, 12, 1), 4}, {QDate(2019, 1, 1), 5}, {QDate(2019, 12, 1), 5},
        {QDate(2020, 1, 1), 6}, {QDate(2026, 1, 1), 6}};
    for (const auto& [inicio, versao] : casos)
        EXPECT_EQ(reports::VersaoLeiauteContribuicoes(inicio), versao) << inicio.toString().toStdString();
    EXPECT_EQ(
        reports::NomeArquivoSped("11.222.333/0001-81", reports::TTipoSped::Contribuicoes, QDate(2025, 3, 1)),
        "11222333000181_SPC_032025.txt");
}

} // namespace

// The month above plus an import entered by the shop's own note, ST retained as substitute in SP
// and for RJ, and a customer's return of an ST sale. Worked by hand (Guia Prático EFD ICMS/IPI,
// block E): E110 debits 13,50 + 9,00 (5403) + 12,00 (6403) = 34,50 and credits 93,60 + 18,00 (the
// import, CFOP 3102) + 3,60 (the return) = 115,20. E200/E210 per state: SP retains 70 × 18% − 9,00
// = 3,60 and gets 1,44 back with the return (28 × 18% − 3,60), 2,16 to pay (E250 002); RJ retains
// 140 × 20% − 12,00 = 16,00 (E250 999). MES_REF is the period's month.
TEST_F(SpedFiscalServico, SubstitutoApuraOStPorEstadoEAsImportacoesDaoCredito) {
    Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, TIPO) VALUES ('5403', 'VENDA ST', 'S')");
    Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, TIPO) VALUES ('6403', 'VENDA ST', 'S')");
    Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, TIPO) VALUES ('1411', 'DEVOLUCAO ST', 'E')");
    Exec("INSERT INTO CFOP (CODIGO, DESCRICAO, TIPO) VALUES ('3102', 'IMPORTACAO', 'E')");
    // No state is given for this customer: city 3304557 is what places the sale in RJ. Customer 8
    // has city 0, and notes to that customer are expected under SP.
    Exec("INSERT INTO PESSOA (CODIGO, EMPRESA, RAZAO, CNPJ, ENDERECO, CODMUN) VALUES "
         "(9, 1, 'LOJA CARIOCA', '111.444.777-35', 'RUA C', 3304557)");
    // A base of 100 at 18% gives the 18,00 the import adds to the credits.
    NFe(20, 20, "2025-03-12", "2", "3102", 8, 100);
    NFeItem(20, 20, 1, 1, 100, "3102");
    NFe(21, 21, "2025-03-12", "2", "5403", 8, 50);
    NFeItem(21, 21, 1, 1, 50, "5403");
    // NFeItem writes CST 000 and no ST, so the ST fields are set afterwards, on the item's code.
    // Own ICMS is 50 x 18% = 9,00, hence 70 x 18% - 9,00 = 3,60.
    Exec("UPDATE NFE_DETALHE SET CST = '010', BASE_ICMS_ST = 70, ALIQ_ICMS_ST = 18, VALOR_ICMS_ST = 3.60 "
         "WHERE CODIGO = 21");
    NFe(22, 22, "2025-03-13", "2", "6403", 9, 100);
    NFeItem(22, 22, 1, 1, 100, "6403");
    // This sale is taxed at 12%, so the item's rate and ICMS are changed as well, while the header
    // keeps the 18,00 NFe gave it. The 12,00 expected among the debits is the item's.
    Exec("UPDATE NFE_DETALHE SET CST = '010', ALIQ_ICMS = 12, VALOR_ICMS = 12, BASE_ICMS_ST = 140, "
         "ALIQ_ICMS_ST = 20, VALOR_ICMS_ST = 16 WHERE CODIGO = 22");
    NFe(23, 23, "2025-03-14", "2", "1411", 8, 20);
    NFeItem(23, 23, 1, 1, 20, "1411");
    Exec("UPDATE NFE_DETALHE SET CST = '010', BASE_ICMS_ST = 28, ALIQ_ICMS_ST = 18, VALOR_ICMS_ST = 1.44 "
         "WHERE CODIGO = 23");

    const auto r = TServicoSped(sessao).Gera(pedido, [] { return true; });
    ASSERT_TRUE(r.Gerado);
    QStringList e2;
    for (const QString& l : test::LinhasArquivo(r.Arquivo)) {
        if (l.startsWith("|E110|")) {
            const QStringList c = l.split('|');
            // Field 2 is the total of debits and field 6 the total of credits, both as text with
            // the decimal comma.
            EXPECT_EQ(c[2], "34,50");
            EXPECT_EQ(c[6], "115,20");
        }
        // The shorter prefix gathers E200, E210 and E250 in file order, so one comparison covers
        // both content and sequence.
        if (l.startsWith("|E2")) e2 << l;
    }
    // States come in alphabetical order, each with its E200, E210 and E250. In SP the 1,44 of the
    // return is deducted from 3,60, leaving 2,16; in RJ nothing is deducted from 16,00.
    EXPECT_EQ(e2, QStringList({"|E200|RJ|01032025|31032025|",
                               "|E210|1|0,00|0,00|0,00|0,00|0,00|16,00|0,00|0,00|16,00|0,00|16,00|0,00|0,00|",
                               "|E250|999|16,00|||||||032025|", "|E200|SP|01032025|31032025|",
                               "|E210|1|0,00|1,44|0,00|0,00|0,00|3,60|0,00|0,00|2,16|0,00|2,16|0,00|0,00|",
                               "|E250|002|2,16|||||||032025|"}));
    // The run succeeds and still reports on E250, so Gerado alone does not mean that Erros is
    // empty.
    EXPECT_TRUE(r.Erros.join('\n').contains("E250")) << r.Erros.join('\n').toStdString();

    // E001/E990 and block 9 count the new records
    QProcess recontagem;
    recontagem.start("bash", {test::SourceDir() + "/tests/sped/recontagem.sh", db.Folder() + "/Sped"});
    ASSERT_TRUE(recontagem.waitForFinished(60000));
    EXPECT_EQ(recontagem.exitCode(), 0) << recontagem.readAll().toStdString();
}
