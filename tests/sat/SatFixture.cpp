#include "SatFixture.h"

#include "dados/SegredosConfiguracao.h"
#include "platform/data/Query.h"
#include "platform/os/Os.h"
#include "support/Paths.h"

#include <QDir>
#include <QFile>

using namespace qelt;

void SatFixture::SetUp() {
    QFile::copy(test::SourceDir() + "/config/Instalacao.ini", db.Folder() + "/Instalacao.ini");
    QFile::link(test::SourceDir() + "/Relatorio", db.Folder() + "/Relatorio");
    os::SetProgramFolder(db.Folder());
    os::SetProcessTerminator([](int) {});
    ui::SetModalHandler([](QDialog&) { return 0; });
    static int n = 0;
    conn = std::make_unique<data::TConnection>("sat" + QString::number(++n));
    conn->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});
    Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, RAZAO, CNPJ, IE, IM, CRT, UF, CIDADE, TIPO, EMAIL, SITE, "
         "EMAIL_CONTADOR) VALUES (1, 'MERCEARIA', 'MERCEARIA SAO JOAO', '61.478.004/0001-74', "
         "'111.072.115.110', "
         "'12.345', 1, 'SP', 'SAO PAULO', 'JURIDICA', 'loja@exemplo.com.br', 'www.exemplo.com.br', "
         "'Contador@Exemplo.com.br')");
    QFile banco(db.Folder() + "/Banco.ini");
    banco.open(QIODevice::WriteOnly);
    banco.write("[BD]\r\nUSER=SYSDBA\r\nPASS=" + qelt::test::SenhaBanco().toUtf8() +
                "\r\nPATH=" + db.Path().toUtf8() + "\r\n");
    banco.close();
    dados = std::make_unique<core::TDados>();
    ASSERT_FALSE(dados->vFechaPrograma) << messages.script.Texts().join("|").toStdString();
    dados->idEmpresa = 1;
    dados->idCaixa = 7;
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    dados->qryEmpresa.Locate("CODIGO", 1);

    Exec("UPDATE OR INSERT INTO VENDAS_PARAMETROS (EMPRESA) VALUES (1) MATCHING (EMPRESA)");
    Exec("UPDATE VENDAS_PARAMETROS SET CFE_VERSAO = '0.08', AMBIENTE = 1, TIPO_APLICATIVO = 'S', "
         "CLIENTE_PADRAO = 1, CODIGO_ATIVACAO = :A, CODIGO_VINCULACAO = :V, CHAVE_ACESSO_MFE = :M, "
         "PASTA_CFE_VENDA = :PV, PASTA_CFE_CANCELAMENTO = :PC, PASTA_CFE_ENVIO = :PE, EMAILUSER = "
         "'Loja@Exemplo.com.br', "
         "EMAILSENHA = :S, EMAILHOST = '127.0.0.1', EMAILSSL = 'N', EMAILTLS = 'N' WHERE EMPRESA = 1",
         {{"A", core::CifraConfiguracao("C", "CodigoAtivacao123")},
          {"V", core::CifraConfiguracao("C", "AssinaturaDoAplicativoComercialSecreta")},
          {"M", core::CifraConfiguracao("C", "25CFE38D-3B92-46C0-91CA-CFF751A82D3D")},
          {"PV", Pasta("Vendas")},
          {"PC", Pasta("Cancelamentos")},
          {"PE", Pasta("Enviado")},
          {"S", dados->Crypt("C", "senha-smtp")}});
    Exec("UPDATE OR INSERT INTO CONFIG (CODIGO, CNPJ, EMPRESA) VALUES (1, '16.716.114/0001-72', 'Qelt ERP') "
         "MATCHING (CODIGO)");
    Exec(
        "UPDATE OR INSERT INTO VENDAS_TERMINAIS (NOME, TIPO_SAT_DLL, CAMINHO_SAT_DLL, MODELO_SAT_DLL, "
        "TIPOIMPRESSORA, MODELO, PORTA, COLUNAS) VALUES (:N, 'satDinamico_cdecl', :D, 'N', '2', 'EPSON', :P, "
        "'48') MATCHING (NOME)",
        {{"N", dados->Getcomputer()}, {"D", QStringLiteral(QELT_SAT_FALSO)}, {"P", Pasta("Impressora.bin")}});
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, ATIVO) VALUES (1, 'DINHEIRO', 'D', 'S')");
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, ATIVO) VALUES (2, 'CREDITO', 'C', 'S')");
    Exec("INSERT INTO FORMA_PAGAMENTO (CODIGO, DESCRICAO, TIPO, ATIVO) VALUES (3, 'VELHA', 'E', 'N')");

    const QDate d(2026, 3, 10);
    Cupom(1, "T", 14.90, "001", d,
          {{"XML", "<CFe>um</CFe>"}, {"CHAVE", "35260361478004000174599000040190000010000011"}});
    Cupom(2, "G", 80.00, "", d, {{"DINHEIRO", 60.0}, {"CPF_NOTA", "123.456.789-09"}});
    Cupom(3, "O", 12.50, "", d.addDays(1));
    Cupom(4, "C", 9.99, "0015", d.addDays(2),
          {{"XML", "<CFe>quatro</CFe>"},
           {"XML_CANCELAMENTO", "<CFeCanc>quatro</CFeCanc>"},
           {"CHAVE", "35260361478004000174599000040190000040000044"}});
    Item(1, 2,
         {{"ITEM", 1},
          {"ID_PRODUTO", 10},
          {"COD_BARRA", "SEM GTIN"},
          {"NCM", "19052090"},
          {"CFOP", "5102"},
          {"UNIDADE", "UN"},
          {"QTD", 2},
          {"PRECO", 40},
          {"VALOR_ITEM", 80},
          {"CST", "060"},
          {"CSOSN", "500"},
          {"CST_PIS", "01"},
          {"CST_COFINS", "01"},
          {"ALIQ_PIS_ICMS", 1.65},
          {"BASE_PIS_ICMS", 80},
          {"ALIQ_COFINS_ICMS", 7.6},
          {"BASE_COFINS_ICMS", 80},
          {"TRIB_FED", 1},
          {"TRIB_EST", 2},
          {"TRIB_MUN", 0.5}});
    Pagamento(1, 2, 1, 50);
    Pagamento(2, 2, 2, 30);
    Pagamento(3, 2, 3, 5);

    dm = std::make_unique<sat::TDMSat>(nullptr, &dados->Contexto()); // as the program builds it
    dm->VIZeSAT1.OnGetNumeroSessao = [this](int& s) { s = proximaSessao++; };
    chamadas_ = Pasta("chamadas.txt");
    qputenv("QELT_SAT_CHAMADAS", QFile::encodeName(chamadas_));
    Roteiro({});
}

void SatFixture::TearDown() {
    dm.reset();
    dados.reset();
    conn.reset();
    qunsetenv("QELT_SAT_ROTEIRO");
    qunsetenv("QELT_SAT_CHAMADAS");
    os::SetProcessTerminator(nullptr);
    ui::SetModalHandler(nullptr);
    os::SetProgramFolder(QString());
}

QVariant SatFixture::Sql(const QString& sql, const QVariantMap& params) {
    return data::ExecScalar(*conn, sql, params);
}

int SatFixture::Exec(const QString& sql, const QVariantMap& params) {
    return data::ExecStatement(*conn, sql, params);
}

void SatFixture::Cupom(int codigo, const QString& situacao, double total, const QString& numero,
                       const QDate& data, const QVariantMap& extra) {
    QVariantMap v{{"CODIGO", codigo},
                  {"FK_VENDA", codigo},
                  {"FKEMPRESA", 1},
                  {"SITUACAO", situacao},
                  {"TOTAL", total},
                  {"NUMERO", codigo},
                  {"SAT_NUMERO_CFE", numero},
                  {"SERIE", "1"},
                  {"DATA_EMISSAO", data},
                  {"ID_CLIENTE", 1},
                  {"FK_CAIXA", 1},
                  {"DESCONTO", 0},
                  {"TRIB_FED", 1},
                  {"TRIB_EST", 2},
                  {"TRIB_MUN", 0.5}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        v[it.key()] = it.value();
    QStringList cols, marks;
    for (auto it = v.begin(); it != v.end(); ++it) {
        cols << it.key();
        marks << ":" + it.key();
    }
    Exec("INSERT INTO NFCE_MASTER (" + cols.join(", ") + ") VALUES (" + marks.join(", ") + ")", v);
}

void SatFixture::Item(int codigo, int cupom, const QVariantMap& valores) {
    QVariantMap v = valores;
    v["CODIGO"] = codigo;
    v["FKVENDA"] = cupom;
    QStringList cols, marks;
    for (auto it = v.begin(); it != v.end(); ++it) {
        cols << it.key();
        marks << ":" + it.key();
    }
    Exec("INSERT INTO NFCE_DETALHE (" + cols.join(", ") + ") VALUES (" + marks.join(", ") + ")", v);
}

void SatFixture::Pagamento(int codigo, int venda, int forma, double valor) {
    Exec("INSERT INTO VENDAS_FPG (CODIGO, VENDAS_MASTER, ID_FORMA, VALOR) VALUES (:C, :V, :F, :X)",
         {{"C", codigo}, {"V", venda}, {"F", forma}, {"X", valor}});
}

void SatFixture::Roteiro(const QStringList& linhas) {
    roteiro_ = Pasta(QStringLiteral("roteiro%1.txt").arg(++versao_));
    QFile f(roteiro_);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QString& l : linhas)
        f.write(l.toUtf8() + '\n');
    f.close();
    qputenv("QELT_SAT_ROTEIRO", QFile::encodeName(roteiro_));
}

QStringList SatFixture::Chamadas() const {
    QFile f(chamadas_);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString SatFixture::Linha(const char* ponto, const QString& resposta) {
    return QString::fromLatin1(ponto) + u'\t' + resposta;
}

QString SatFixture::Pasta(const QString& nome) const {
    return db.Folder() + "/" + nome;
}

QByteArray SatFixture::Impresso() const {
    QFile f(Pasta("Impressora.bin"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
