/*
 * Keeps a failure count and a release instant per user and terminal in ACESSO_FALHAS. A wrong
 * password raises the count and, from the fifth on, sets the instant; the wait is worked out from
 * it, and a right password deletes the row. The table is made on demand, before a failure is
 * recorded or after another step has failed.
 */
#include "core/TentativasAcesso.h"

#include "platform/data/Query.h"

#include <algorithm>

namespace qelt::core {

namespace {
constexpr int kTentativasLivres = 5;
constexpr int kPrimeiraEspera = 5;
constexpr int kMaiorEspera = 60;

// An installation made before the table existed gets it at its first use; true when it was made.
bool garanteTabela(data::TConnection& banco) {
    if (data::ExecScalar(banco, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS "
                                               "WHERE RDB$RELATION_NAME = 'ACESSO_FALHAS'"))
            .toInt() > 0)
        return false;
    data::TTransactionGuard guarda(banco);
    data::TQuery q(&banco);
    q.SetSQL("CREATE TABLE ACESSO_FALHAS (USUARIO INTEGER NOT NULL, TERMINAL VARCHAR(100) NOT NULL, "
             "FALHAS INTEGER DEFAULT 0 NOT NULL, LIBERADO_EM TIMESTAMP, "
             "CONSTRAINT PK_ACESSO_FALHAS PRIMARY KEY (USUARIO, TERMINAL))");
    q.ExecSQL();
    // Firebird lets statements use a new table only once its creation is committed, so this
    // transaction ends before the caller's work starts.
    guarda.Commit();
    return true;
}

// The sign-in's own steps run at once: the catalogue is asked only when one fails, and the
// failure stands when the table was there.
template <class F> auto comTabela(data::TConnection& banco, F&& passo) {
    try {
        return passo();
    } catch (const std::exception&) {
        if (!garanteTabela(banco)) throw;
    }
    // Reached only when the table was just made, so a step can run twice; a second failure goes to
    // the caller.
    return passo();
}
} // namespace

QString TTentativasAcesso::MensagemEspera(int segundos) {
    return QStringLiteral(
               "Muitas tentativas com senha incorreta.\r\nAguarde %1 segundo(s) para tentar novamente.")
        .arg(segundos);
}

int TTentativasAcesso::Espera(int usuario, const QString& terminal) const {
    const QDateTime liberado = comTabela(sessao_.Banco(), [&] {
        data::TQuery q(&sessao_.Banco());
        q.SetSQL("SELECT LIBERADO_EM FROM ACESSO_FALHAS WHERE USUARIO = :U AND TERMINAL = :T");
        q.LeituraComprometida = true;
        q.ParamByName("U").SetAsInteger(usuario);
        q.ParamByName("T").SetAsString(terminal.left(100));
        q.Open();
        // No row and a null instant both become an invalid date, read below as no wait.
        return q.IsEmpty() || q.Fields(0).IsNull() ? QDateTime() : q.Fields(0).AsDateTime();
    });
    if (!liberado.isValid()) return 0;
    const qint64 ms = relogio_.Agora().msecsTo(liberado);
    // Rounded up, so 1 ms left still gives 1 and 1001 ms give 2: 0 comes back only once the
    // instant has passed.
    return ms <= 0 ? 0 : static_cast<int>((ms + 999) / 1000);
}

void TTentativasAcesso::RegistraFalha(int usuario, const QString& terminal) {
    garanteTabela(sessao_.Banco());
    data::TTransactionGuard guarda(sessao_.Banco());
    data::TQuery q(&sessao_.Banco());
    // The lock holds an existing row until the commit, so two failures at once cannot both read
    // the same count and lose one.
    q.SetSQL("SELECT FALHAS FROM ACESSO_FALHAS WHERE USUARIO = :U AND TERMINAL = :T WITH LOCK");
    q.ParamByName("U").SetAsInteger(usuario);
    q.ParamByName("T").SetAsString(terminal.left(100));
    q.Open();
    const int falhas = (q.IsEmpty() ? 0 : q.Fields(0).AsInteger()) + 1;
    q.Close();
    QVariant liberado;
    if (falhas >= kTentativasLivres) {
        // The fifth failure gives 5 << 0 = 5 s, the eighth 5 << 3 = 40 s; from the ninth on, 5 <<
        // 4 = 80 is cut to 60. Capping the shift at 4 keeps a large count from overflowing.
        const int dobras = std::min(falhas - kTentativasLivres, 4);
        liberado = relogio_.Agora().addSecs(std::min(kMaiorEspera, kPrimeiraEspera << dobras));
    }
    data::TQuery g(&sessao_.Banco());
    g.SetSQL("UPDATE OR INSERT INTO ACESSO_FALHAS (USUARIO, TERMINAL, FALHAS, LIBERADO_EM) "
             "VALUES (:U, :T, :F, :L) MATCHING (USUARIO, TERMINAL)");
    g.ParamByName("U").SetAsInteger(usuario);
    g.ParamByName("T").SetAsString(terminal.left(100));
    g.ParamByName("F").SetAsInteger(falhas);
    if (liberado.isValid())
        g.ParamByName("L").SetAsDateTime(liberado.toDateTime());
    else
        g.ParamByName("L").DataType = QMetaType::fromType<QDateTime>(); // a typed null
    g.ExecSQL();
    guarda.Commit();
}

void TTentativasAcesso::RegistraAcerto(int usuario, const QString& terminal) {
    comTabela(sessao_.Banco(), [&] {
        data::TTransactionGuard guarda(sessao_.Banco());
        data::TQuery q(&sessao_.Banco());
        q.SetSQL("DELETE FROM ACESSO_FALHAS WHERE USUARIO = :U AND TERMINAL = :T");
        q.ParamByName("U").SetAsInteger(usuario);
        q.ParamByName("T").SetAsString(terminal.left(100));
        q.ExecSQL();
        guarda.Commit();
    });
}

} // namespace qelt::core
