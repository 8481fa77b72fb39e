// This computer as a terminal: its identity, its VENDAS_TERMINAIS row, the working
// folders beside the program and the connection probe.
#include "dados/Dados.h"

#include "core/ServicoConfiguracoes.h"

#include "platform/os/InterfacesRede.h"
#include "platform/os/Os.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace qelt::core {

namespace {

const char* const kPastas[] = {
    "Temp",
    "Sped",
    "CTe",
    "CTe/Enviadas",
    "CTe/PDF",
    "CTe/Eventos",
    "CTe/Inutilizacao",
    "NFE/Inutilizacao",
    "MDFe",
    "MDFe/MDFe",
    "MDFe/Evento",
    "MDFe/Salvar",
    "MDFe/PDF",
    "CFe",
    "CFe/PDF",
    "CFe/Venda",
    "CFe/Cancelamento",
    "CFe/Envio",
    "CFe/Schemas",
    "CFe/Remessa",
    "MFe",
    "MFe/Entrada",
    "MFe/Saida",
};

// The fixed file information of a version resource starts with this signature and the
// structure version; the file version follows as two 32-bit words (major.minor,
// release.build). Requiring both words keeps the signature's own use as a constant in
// the code from passing for the block.
constexpr quint32 kAssinaturaVersao = 0xFEEF04BD;
constexpr quint32 kVersaoEstrutura = 0x00010000;

} // namespace

// Our programs carry the same block, so the version shown is the build's own.
extern "C" __attribute__((used)) const quint32 qelt_versao_programa[4] = {
    kAssinaturaVersao, kVersaoEstrutura, (QELT_VERSAO_MAIOR << 16) | QELT_VERSAO_MENOR,
    static_cast<quint32>(QELT_VERSAO_REVISAO) << 16};

QString TDados::GetBuildInfo(const QString& Prog) const {
    auto texto = [](quint32 ms, quint32 ls) {
        return QStringLiteral("%1.%2.%3.%4").arg(ms >> 16).arg(ms & 0xFFFF).arg(ls >> 16).arg(ls & 0xFFFF);
    };
    // The running program's own block is in memory: nothing to read.
    const QFileInfo info(Prog);
    if (QCoreApplication::instance() &&
        info.canonicalFilePath() == QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath())
        return texto(qelt_versao_programa[2], qelt_versao_programa[3]);
    QFile f(Prog);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 16) return QStringLiteral("1.0.0");
    // Mapped, not read: the system pages in only what the search touches.
    const uchar* mapa = f.map(0, f.size());
    if (!mapa) return QStringLiteral("1.0.0");
    char assinatura[8];
    qToLittleEndian(kAssinaturaVersao, assinatura);
    qToLittleEndian(kVersaoEstrutura, assinatura + 4);
    const QByteArrayView dados(reinterpret_cast<const char*>(mapa), f.size());
    const qsizetype pos = dados.indexOf(QByteArrayView(assinatura, 8));
    if (pos < 0 || pos + 16 > dados.size()) return QStringLiteral("1.0.0");
    return texto(qFromLittleEndian<quint32>(dados.data() + pos + 8),
                 qFromLittleEndian<quint32>(dados.data() + pos + 12));
}

void TDados::CriaTerminal() {
    try {
        const QDate hoje = Contexto().Relogio().Hoje();
        FDataSistema = QDateTime(hoje, QTime(0, 0));
        if (qryEmpresa.Active() && !qryEmpresa.IsEmpty()) {
            qryConfig.Close();
            qryConfig.ParamByName("EMPRESA").SetAsInteger(EmpresaAtual());
            qryConfig.Open();
            if (qryConfig.IsEmpty()) {
                qryConfig.Append();
                qryConfig.Post();
            }
        }
        qryTerminal.Close();
        qryTerminal.ParamByName("NOME").SetAsString(NomeTerminal);
        qryTerminal.Open();
        if (qryTerminal.Locate("NOME", NomeTerminal)) {
            // a row that already says all of it is not written again: each start would pay a
            // commit's synchronous writes for it
            const QString ip = os::LocalIpAddress();
            const bool semPrograma = qryTerminal.FieldByName("KOLVEMARTE").AsString().isEmpty();
            const QDate sistema = qryTerminal.FieldByName("DATA_SISTEMA").AsDate();
            const bool dataVelha = !sistema.isValid() || sistema < hoje;
            if (qryTerminal.FieldByName("IP").AsString() != ip || semPrograma || dataVelha) {
                qryTerminal.Edit();
                qryTerminal.FieldByName("IP").SetAsString(ip);
                if (semPrograma)
                    qryTerminal.FieldByName("KOLVEMARTE")
                        .SetAsString(os::ProgramExeName().section('.', 0, 0));
                if (dataVelha) qryTerminal.FieldByName("DATA_SISTEMA").SetValue(hoje);
                qryTerminal.Post();
            }
        } else {
            qryTerminal.Append();
            const std::pair<const char*, QVariant> padroes[] = {
                {"NOME", NomeTerminal},
                {"IP", os::LocalIpAddress()},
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
                {"PORTA", "/dev/usb/lp0"}, // a USB receipt printer on Linux
                {"VELOCIDADE", 115200},
                {"EH_CAIXA", "S"},
                {"DATA_VERSAO", Contexto().Relogio().AgoraLocal()},
                {"DATA_SISTEMA", hoje},
            };
            for (const auto& [campo, valor] : padroes)
                qryTerminal.FieldByName(campo).SetValue(valor);
            qryTerminal.Post();
        }
        Conexao.CommitRetaining();
        qryTerminal.Refresh();
    } catch (const std::exception&) {
        // a terminal row that could not be written is reported by the login
        if (qryTerminal.Active()) qryTerminal.Cancel();
        if (qryConfig.Active()) qryConfig.Cancel();
    }
}

void TDados::AbreTerminal() {
    qryTerminal.Locate("NOME", Getcomputer());
}

void TDados::AtualizaTerminal() {
    TServicoConfiguracoes::EmpresaAtivaTerminal(Conexao, Getcomputer(), idEmpresa);
}

void TDados::CriaPastas() {
    const QString base = os::ProgramFolder();
    for (const char* pasta : kPastas) {
        const QString caminho = base + "/" + QLatin1String(pasta);
        if (!QFileInfo(caminho).isDir()) QDir().mkpath(caminho); // a failure is retried at the next start
    }
}

std::optional<bool> TDados::EstadoConexao(const std::vector<TAdaptador>& adaptadores) {
    bool algumAtivo = false;
    for (const TAdaptador& a : adaptadores) {
        if (a.Local || !a.Ativo) continue;
        if (a.Funcionando && a.ComEndereco) return true;
        algumAtivo = true;
    }
    if (algumAtivo) return std::nullopt;
    return false;
}

void TDados::Conectado() {
    // IsGlobalOffline is TRUE when the machine is online and FALSE when it is not: the
    // name says the opposite, but the stored meaning is kept and its readers follow it.
    // A running adapter with an address counts as the LAN connection of the probe; a
    // state that says neither leaves the flag as it was.
    std::vector<TAdaptador> adaptadores;
    for (const os::TInterfaceRede& i : os::InterfacesRede())
        adaptadores.push_back({i.Ativa, i.Funcionando, i.Local, i.Enderecos > 0});
    if (const std::optional<bool> estado = EstadoConexao(adaptadores)) IsGlobalOffline = *estado;
}

void TDados::LimpaTerminais() {
    TServicoConfiguracoes::ApagaTerminais(Conexao);
}

} // namespace qelt::core
