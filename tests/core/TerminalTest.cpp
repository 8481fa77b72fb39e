/*
 * Checks how the data module registers the computer as a terminal, and the start-up chores around
 * it: working folders, the program version, the network probe and the session given to services.
 * CriaTerminal is the centre: it inserts the row when it is missing and otherwise brings it up to
 * date, so tests call it repeatedly and compare the row after each call. AtualizaTerminal then
 * stores the active company in that row. The network tests compare the program's own reading of
 * the interfaces with Qt's, and feed made-up adapters to the decision function.
 */
#include "RegrasFixture.h"
#include "dados/SessaoDados.h"
#include "platform/os/InterfacesRede.h"
#include "platform/os/Os.h"

#include <QDir>
#include <QFile>
#include <QNetworkInterface>
#include <QtEndian>
#include <algorithm>

using namespace qelt;

TEST_F(RegrasFixture, NewTerminalRowGetsItsDefaultsAndTheCompanySettingsRow) {
    dados->CriaTerminal();
    const QString nome = dados->NomeTerminal;
    ASSERT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_TERMINAIS").toInt(), 1);
    // A column name cannot be a bound parameter, so it is put into the text of the statement,
    // while the terminal name is bound.
    const auto col = [&](const char* c) {
        return Sql(QStringLiteral("SELECT %1 FROM VENDAS_TERMINAIS WHERE NOME = :N").arg(QLatin1String(c)),
                   {{"N", nome}});
    };
    // Values are compared as text, so a number here also matches a column that stores the same
    // digits as characters.
    const std::pair<const char*, QVariant> esperados[] = {
        {"FLAG", "P"},
        {"IMPRIME", "S"},
        {"USAGAVETA", "N"},
        {"SERIE", "1"},
        {"NUMERACAO_INICIAL", 1},
        {"NVIAS", 1},
        {"VERSAO", 1},
        {"COLUNAS", 42},
        {"L1", 32},
        {"L2", 32},
        {"L3", 1},
        {"L4", 1},
        {"TIPOIMPRESSORA", "1"},
        {"MODELO", "ELGIN"},
        {"PORTA", "/dev/usb/lp0"},
        {"VELOCIDADE", 115200},
        {"EH_CAIXA", "S"},
        {"EMPRESA", 1},
        {"LARGURA_BOBINA", 302},
        {"TAMANHO_FONTE", 8},
        {"LINHAS_ENTRE_CUPOM", "5"},
        {"ESPACO_ENTRE_LINHAS", "0"},
    };
    for (const auto& [c, v] : esperados)
        EXPECT_EQ(col(c).toString(), v.toString()) << c;
    // The margins are floating-point numbers, so they are compared with a small tolerance and not
    // as text.
    for (const char* m : {"MARGEM_DIREITA", "MARGEM_ESQUERDA", "MARGEM_INFERIOR", "MARGEM_SUPERIOR"})
        EXPECT_DOUBLE_EQ(col(m).toDouble(), 0.7) << m;
    EXPECT_EQ(col("DATA_SISTEMA").toDate(), QDate::currentDate());
    EXPECT_TRUE(col("KOLVEMARTE").isNull()); // filled at the next start
    EXPECT_EQ(dados->FDataSistema.date(), QDate::currentDate());
    // the company's settings row was created with its defaults
    EXPECT_EQ(Sql("SELECT AMBIENTE FROM VENDAS_PARAMETROS WHERE EMPRESA = 1").toInt(), 1);
    EXPECT_EQ(Sql("SELECT UF FROM VENDAS_PARAMETROS WHERE EMPRESA = 1").toString(), "PA");

    // the next start fills the program name and keeps a single row
    dados->CriaTerminal();
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_TERMINAIS").toInt(), 1);
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_PARAMETROS").toInt(), 1);
    // The stored name is the executable's name up to its first dot, so Programa.exe would give
    // Programa.
    EXPECT_EQ(col("KOLVEMARTE").toString(), os::ProgramExeName().section('.', 0, 0));
    EXPECT_TRUE(dados->qryTerminal.Active());
    EXPECT_EQ(dados->qryTerminal.FieldByName("NOME").AsString(), nome);
}

TEST_F(RegrasFixture, SystemDateOfTheTerminalNeverMovesBack) {
    const QString nome = dados->NomeTerminal;
    // The row exists before the first call, dated ten days ahead and with a program name already
    // filled in; both must survive.
    Exec("INSERT INTO VENDAS_TERMINAIS (NOME, DATA_SISTEMA, KOLVEMARTE) VALUES (:N, :D, 'OUTRO')",
         {{"N", nome}, {"D", QDate::currentDate().addDays(10)}});
    dados->CriaTerminal();
    EXPECT_EQ(Sql("SELECT DATA_SISTEMA FROM VENDAS_TERMINAIS").toDate(), QDate::currentDate().addDays(10));
    EXPECT_EQ(Sql("SELECT KOLVEMARTE FROM VENDAS_TERMINAIS").toString(), "OUTRO");
    // A date three days old is raised to today. Together with the case above, the row ends up with
    // the later of the stored date and the current one.
    Exec("UPDATE VENDAS_TERMINAIS SET DATA_SISTEMA = :D", {{"D", QDate::currentDate().addDays(-3)}});
    dados->CriaTerminal();
    EXPECT_EQ(Sql("SELECT DATA_SISTEMA FROM VENDAS_TERMINAIS").toDate(), QDate::currentDate());
}

TEST_F(RegrasFixture, ActiveCompanyStoredOnTheTerminalRowAndRowFoundAgain) {
    dados->CriaTerminal();
    dados->idEmpresa = 5;
    dados->AtualizaTerminal();
    EXPECT_EQ(Sql("SELECT EMPRESA_ATIVA FROM VENDAS_TERMINAIS").toInt(), 5);
    // Moves the cursor away by hand, so that AbreTerminal has to place it on this computer's row.
    dados->qryTerminal.First();
    dados->AbreTerminal();
    EXPECT_EQ(dados->qryTerminal.FieldByName("NOME").AsString(), dados->Getcomputer());
    dados->LimpaTerminais();
    // The clean-up empties the whole table, this computer's own row included.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM VENDAS_TERMINAIS").toInt(), 0);
}

// A start or sign-in that finds the row as it would write it leaves it alone (no update, so no
// commit's writes); a changed address or company is written.
TEST_F(RegrasFixture, AnUpToDateTerminalRowIsNotWrittenAgain) {
    dados->CriaTerminal();
    dados->CriaTerminal(); // the program's name, at the second start
    dados->idEmpresa = 1;
    // by hand: a statement this connection prepared before the trigger would not run it
    Exec("UPDATE VENDAS_TERMINAIS SET EMPRESA_ATIVA = 1");
    Exec("CREATE TABLE CONTA_ESCRITAS (N INTEGER)");
    Exec("INSERT INTO CONTA_ESCRITAS VALUES (0)");
    // An AFTER UPDATE trigger fires for a row even when no value changes, so a needless update is
    // counted as well.
    Exec("CREATE TRIGGER CONTA_ESCRITAS_TERMINAL FOR VENDAS_TERMINAIS AFTER UPDATE AS BEGIN "
         "UPDATE CONTA_ESCRITAS SET N = N + 1; END");
    const auto escritas = [&] { return Sql("SELECT N FROM CONTA_ESCRITAS").toInt(); };
    dados->CriaTerminal();
    dados->AtualizaTerminal();
    // Neither call may write, since the address, the program name and the company already match.
    EXPECT_EQ(escritas(), 0);
    dados->idEmpresa = 2;
    dados->AtualizaTerminal();
    EXPECT_EQ(escritas(), 1);
    EXPECT_EQ(Sql("SELECT EMPRESA_ATIVA FROM VENDAS_TERMINAIS").toInt(), 2);
    Exec("UPDATE VENDAS_TERMINAIS SET IP = 'OUTRO'");
    dados->CriaTerminal();
    // The count goes from 1 to 2 with the update made by hand just above, and to 3 when
    // CriaTerminal puts the real address back.
    EXPECT_EQ(escritas(), 3);
    EXPECT_EQ(Sql("SELECT IP FROM VENDAS_TERMINAIS").toString(), os::LocalIpAddress());
}

TEST_F(RegrasFixture, WorkingFoldersCreatedOnceAndRunTwice) {
    // The second call finds every folder in place and must pass without trouble.
    dados->CriaPastas();
    dados->CriaPastas();
    for (const char* p :
         {"Temp", "Sped", "CTe/Inutilizacao", "NFE/Inutilizacao", "MDFe/PDF", "CFe/Remessa", "MFe/Saida"})
        EXPECT_TRUE(QDir(db.Folder() + "/" + p).exists()) << p;
}

TEST_F(RegrasFixture, BuildInfoFromTheVersionResourceOrTheFallback) {
    // Filler ahead of the version block, so it has to be found by searching and not at the start
    // of the file.
    QByteArray pe(64, 'x');
    QByteArray info(16, '\0');
    // The block follows the Windows fixed file information: signature, structure version, then the
    // file version in two 32-bit words, all little-endian.
    qToLittleEndian<quint32>(0xFEEF04BD, info.data());
    qToLittleEndian<quint32>(0x00010000, info.data() + 4);
    // Each word holds two 16-bit parts, the higher one first: 2 and 7 here, 1 and 345 in the next,
    // which read together give 2.7.1.345.
    qToLittleEndian<quint32>((2u << 16) | 7u, info.data() + 8);
    qToLittleEndian<quint32>((1u << 16) | 345u, info.data() + 12);
    pe += info;
    QFile f(db.Folder() + "/Programa.exe");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(pe);
    f.close();
    EXPECT_EQ(dados->GetBuildInfo(f.fileName()), "2.7.1.345");
    // the signature alone (a constant in some code) is not the block
    QByteArray so(64, 'x');
    // The same signature, but the four bytes after it are not the structure version, so the block
    // is refused and the fallback 1.0.0 is returned.
    so += info.left(4) + QByteArray(12, '\x07');
    QFile g(db.Folder() + "/Outro.exe");
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write(so);
    g.close();
    EXPECT_EQ(dados->GetBuildInfo(g.fileName()), "1.0.0");
    EXPECT_EQ(dados->GetBuildInfo(db.Path()), "1.0.0");
    EXPECT_EQ(dados->GetBuildInfo(db.Folder() + "/nao_existe.exe"), "1.0.0");
}

TEST_F(RegrasFixture, ConnectionProbeSetsTheInvertedFlag) {
    // The flag starts with the value that rede has when no adapter is ready, so a probe that
    // changes nothing still agrees with it.
    dados->IsGlobalOffline = false;
    dados->Conectado();
    // The test's own view of the network: at least one interface that is not loopback, is running
    // and has an address.
    bool rede = false;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
        if (!(i.flags() & QNetworkInterface::IsLoopBack) && (i.flags() & QNetworkInterface::IsRunning) &&
            !i.addressEntries().isEmpty())
            rede = true;
    EXPECT_EQ(dados->IsGlobalOffline, rede); // true means online
}

// The interfaces read from the system say what the network library says of them.
TEST(InterfacesRede, AgreeWithTheNetworkLibrary) {
    const std::vector<os::TInterfaceRede> nossas = os::InterfacesRede();
    const QList<QNetworkInterface> delas = QNetworkInterface::allInterfaces();
    ASSERT_FALSE(delas.isEmpty());
    // The comparison goes one way: each interface Qt lists must be among ours, while extra ones on
    // our side pass.
    for (const QNetworkInterface& i : delas) {
        const auto n = std::find_if(nossas.begin(), nossas.end(),
                                    [&](const os::TInterfaceRede& r) { return r.Nome == i.name(); });
        // Stops the test when the name is missing, because the iterator is dereferenced right
        // below.
        ASSERT_NE(n, nossas.end()) << i.name().toStdString();
        EXPECT_EQ(n->Ativa, i.flags().testFlag(QNetworkInterface::IsUp)) << i.name().toStdString();
        EXPECT_EQ(n->Funcionando, i.flags().testFlag(QNetworkInterface::IsRunning)) << i.name().toStdString();
        EXPECT_EQ(n->Local, i.flags().testFlag(QNetworkInterface::IsLoopBack)) << i.name().toStdString();
        // Compares whether there are addresses and not how many, as the two sides may count them
        // differently.
        EXPECT_EQ(n->Enderecos > 0, !i.addressEntries().isEmpty()) << i.name().toStdString();
        // Six bytes written as two digits each with five separators make 17 characters; an
        // interface with no such address, loopback for instance, is left out.
        if (i.hardwareAddress().size() == 17) EXPECT_EQ(n->Mac, i.hardwareAddress().toUpper());
    }
    QString ip;
    // Takes the first IPv4 address outside loopback in Qt's order. Without one the text stays
    // empty, and LocalIpAddress must be empty too.
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (ip.isEmpty() && a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback())
            ip = a.toString();
    EXPECT_EQ(os::LocalIpAddress(), ip);
}

TEST_F(RegrasFixture, ConnectionProbeLeavesTheFlagWhenTheAdaptersTellNeither) {
    using A = core::TDados::TAdaptador;
    // The four flags of an adapter are, in order: up, running, loopback, has an address. No value
    // in estado means undecided, which is neither online nor offline.
    const struct {
        std::vector<A> adaptadores;
        std::optional<bool> estado;
    } casos[] = {
        {{}, false},
        {{A{true, true, true, true}}, false},                              // loopback only
        {{A{true, true, false, true}}, true},                              // a LAN with an address
        {{A{false, false, false, true}}, false},                           // adapters down
        {{A{true, false, false, true}}, std::nullopt},                     // up, not yet running
        {{A{true, true, false, false}}, std::nullopt},                     // no address yet
        {{A{true, true, false, false}, A{true, true, false, true}}, true}, // one is enough
    };
    for (size_t i = 0; i < std::size(casos); ++i)
        EXPECT_EQ(core::TDados::EstadoConexao(casos[i].adaptadores), casos[i].estado) << i;
}

// The data module's run-state names read the application context, and the session handed to
// services is the context's.
TEST_F(RegrasFixture, RunStateNamesReadTheApplicationContext) {
    core::Contexto().Entra({9, QStringLiteral("CAIO"), 1, false});
    // Returns the session as it stands once register 3 and batch 77 are in use; it is compared
    // further down with the session handed to services.
    const core::TSessao aberta = core::Contexto().UsaCaixa(3, 77);
    EXPECT_EQ(dados->idUsuario, 9);
    EXPECT_EQ(dados->vUsuario, "CAIO");
    EXPECT_EQ(dados->idCaixa, 3);
    EXPECT_EQ(dados->Lote, 77);
    const core::TSessao s = core::SessaoAtual();
    // Compares addresses: the session points to the data module's own connection and opens no
    // second one, so it is valid only as long as the module lives.
    EXPECT_EQ(s.Conexao, &dados->Conexao);
    EXPECT_EQ(s.Empresa, dados->EmpresaAtual());
    EXPECT_EQ(s.Caixa, aberta.Caixa);
    EXPECT_EQ(s.Lote, 77);
    core::Contexto().UsaMenu(QStringLiteral("MnPDV"));
    EXPECT_EQ(dados->aMenu, "MnPDV");
}
