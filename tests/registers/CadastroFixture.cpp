#include "CadastroFixture.h"
#include "dados/Dados.h"

#include "platform/os/Os.h"
#include "registers/screens/TelasCadastro.h"
#include "support/Paths.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTableView>
#include <QTest>

using namespace qelt;

namespace {
const char* const kMenus[] = {
    "MnGrupo",       "MnUnidades", "MnMarca",     "MnVendedores", "MnEntregador", "MnFormadePagamento",
    "MnTabelaPreco", "MnMesas",    "MnMotorista", "MnCFOP",       "MnTabelaICMS", "MnContador"};
}

void CadastroFixture::SetUp() {
    QFile::copy(test::SourceDir() + "/config/Instalacao.ini", db.Folder() + "/Instalacao.ini");
    QDir().mkpath(db.Folder() + "/Relatorio");
    for (const QString& f : QDir(test::SourceDir() + "/Relatorio").entryList({"*.qrel"}))
        QFile::copy(test::SourceDir() + "/Relatorio/" + f, db.Folder() + "/Relatorio/" + f);
    os::SetProgramFolder(db.Folder());
    os::SetProcessTerminator([](int) {});
    ui::SetModalHandler([](QDialog&) { return 0; });
    static int n = 0;
    conn = std::make_unique<data::TConnection>("cadastros" + QString::number(++n));
    conn->SetParams({"SYSDBA", qelt::test::SenhaBanco(), "", "", db.Path()});

    Exec("UPDATE OR INSERT INTO CIDADE (CODIGO, DESCRICAO, CODUF, UF) VALUES (1505502, 'PARAGOMINAS', 15, "
         "'PA') MATCHING (CODIGO)");
    Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, RAZAO, CNPJ, UF, ID_CIDADE, CIDADE) VALUES (1, 'LOJA', "
         "'LOJA LTDA', '12.345.678/0001-95', 'PA', 1505502, 'PARAGOMINAS')");
    QFile banco(db.Folder() + "/Banco.ini");
    banco.open(QIODevice::WriteOnly);
    banco.write("[BD]\r\nUSER=SYSDBA\r\nPASS=" + qelt::test::SenhaBanco().toUtf8() +
                "\r\nPATH=" + db.Path().toUtf8() + "\r\n");
    banco.close();
    dados = std::make_unique<core::TDados>();
    ASSERT_FALSE(dados->vFechaPrograma) << messages.script.Texts().join("|").toStdString();
    Exec("INSERT INTO EMPRESA (CODIGO, FANTASIA, UF, ID_CIDADE, CIDADE) VALUES (2, 'FILIAL', 'SP', 3550308, "
         "'SAO PAULO')");
    dados->idEmpresa = 1;
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    dados->qryEmpresa.Locate("CODIGO", 1);

    Exec("INSERT INTO USUARIOS (CODIGO, LOGIN, SENHA, ECAIXA, SUPERVISOR, ATIVO) VALUES (1, 'ANA', 'x', 'C', "
         "'N', 'S')");
    int codigo = 0;
    for (const char* menu : kMenus) {
        ++codigo;
        Exec("INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) VALUES (:C, :T, 1, 0, :T, 'S')",
             {{"C", codigo}, {"T", QString::fromLatin1(menu)}});
        Exec("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, EXCLUIR, EDITAR, INCLUIR, VISIVEL) "
             "VALUES (1, :C, 'S', 'S', 'S', 'S', 'S')",
             {{"C", codigo}});
    }
    dados->idUsuario = 1;
}

void CadastroFixture::TearDown() {
    telas.clear();
    dados.reset();
    conn.reset();
    os::SetProcessTerminator(nullptr);
    ui::SetModalHandler(nullptr);
    os::SetProgramFolder(QString());
}

QVariant CadastroFixture::Sql(const QString& sql, const QVariantMap& params) {
    return data::ExecScalar(*conn, sql, params);
}

int CadastroFixture::Exec(const QString& sql, const QVariantMap& params) {
    return data::ExecStatement(*conn, sql, params);
}

void CadastroFixture::Direitos(const QString& menu, bool incluir, bool editar) {
    Exec(
        "UPDATE PEMISSOES SET INCLUIR = :I, EDITAR = :E WHERE FKUSUARIO = 1 AND FKTELA = (SELECT CODIGO FROM "
        "TELAS WHERE TELA = :T)",
        {{"I", incluir ? "S" : "N"}, {"E", editar ? "S" : "N"}, {"T", menu}});
}

void CadastroFixture::PesquisaPorParte(bool ligada) {
    Exec("UPDATE EMPRESA SET PESQUISA_POR_PARTE = :P", {{"P", ligada ? "S" : "N"}});
    dados->qryEmpresa.Close();
    dados->qryEmpresa.Open();
    dados->qryEmpresa.Locate("CODIGO", 1);
}

registers::TTelaCadastro* CadastroFixture::Abre(const QString& menu) {
    const registers::TTelaCadastroMenu* t = registers::TelaCadastro(menu);
    if (!t) {
        ADD_FAILURE() << "no register for " << menu.toStdString();
        return nullptr;
    }
    dados->aMenu.clear();
    telas.emplace_back(t->Cria(core::Contexto(), nullptr));
    QWidget* w = telas.back().get();
    auto* tela = qobject_cast<registers::TTelaCadastro*>(w);
    if (!tela) tela = w->findChild<registers::TTelaCadastro*>();
    if (!tela) {
        ADD_FAILURE() << menu.toStdString() << " is not a list-and-register screen";
        return nullptr;
    }
    w->show();
    return tela;
}

void CadastroFixture::Digita(registers::TTelaCadastro& tela, const QString& texto) {
    tela.edtLoc->clear();
    QTest::keyClicks(tela.edtLoc, texto);
}

QStringList CadastroFixture::Coluna(registers::TTelaCadastro& tela, const QString& campo) {
    QStringList l;
    data::TQuery& q = tela.Lista();
    const int n = q.RecordCount();
    for (int r = 0; r < n; ++r)
        l << q.RowValue(r, q.FieldByName(campo).Index()).toString();
    return l;
}

void CadastroFixture::Tecla(QWidget* w, int tecla, Qt::KeyboardModifiers mod) {
    QTest::keyClick(w, static_cast<Qt::Key>(tecla), mod);
}

QString CadastroFixture::ImprimePdf(registers::TTelaCadastro& tela, int* previas) {
    const QString pdf = db.Folder() + "/lista.pdf";
    QFile::remove(pdf);
    int abertas = 0;
    ui::SetModalHandler([&](QDialog& d) {
        ++abertas;
        if (auto* p = qobject_cast<QPrintPreviewDialog*>(&d)) {
            p->printer()->setOutputFormat(QPrinter::PdfFormat);
            p->printer()->setOutputFileName(pdf);
            if (auto* w = p->findChild<QPrintPreviewWidget*>()) w->print();
        }
        return 0;
    });
    Tecla(tela.DBGrid1, Qt::Key_F4);
    ui::SetModalHandler([](QDialog&) { return 0; });
    if (previas) *previas = abertas;
    if (!QFile::exists(pdf)) return QString();
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
