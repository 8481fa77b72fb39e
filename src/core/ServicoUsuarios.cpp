#include "core/ServicoUsuarios.h"

#include "core/Direitos.h"
#include "core/SenhaUsuario.h"

#include "platform/Exception.h"
#include "platform/data/Chaves.h"
#include "platform/data/Query.h"
#include "platform/os/RelogioLoja.h"

#include <QHash>
#include <QSqlQuery>
#include <QTime>
#include <optional>

namespace qelt::core {

namespace {
// A new row's right: every screen but the supervisors' commands, which a supervisor grants.
QString DireitoPadrao() {
    QStringList chaves;
    for (const TDireitoComando& d : TabelaDireitos())
        if (d.Regra == TRegraDireito::Supervisor) chaves << "'" + d.Comando + "'";
    return QStringLiteral(
               "CASE WHEN T.TELA IN (%1) AND COALESCE(U.SUPERVISOR, 'N') <> 'S' THEN 'N' ELSE 'S' END")
        .arg(chaves.join(", "));
}
} // namespace

bool TServicoUsuarios::TrocaSenha(bool novo, const QString& senha, const QString& confirmacao) {
    return novo || !senha.isEmpty() || !confirmacao.isEmpty();
}

std::optional<TRecusaUsuario> TServicoUsuarios::Conferir(bool novo, const QString& login,
                                                         const QString& senha, const QString& confirmacao) {
    const QString titulo = QStringLiteral("ERRO AO INSERIR/ALTERAR USUÁRIO");
    if (login.trimmed().isEmpty()) return TRecusaUsuario{titulo, QStringLiteral("DIGITE O USUÁRIO!"), false};
    if (!TrocaSenha(novo, senha, confirmacao)) return std::nullopt;
    if (senha.isEmpty() || confirmacao.isEmpty())
        return TRecusaUsuario{titulo, QStringLiteral("DIGITE A SENHA!"), true};
    if (senha != confirmacao)
        return TRecusaUsuario{QStringLiteral("ERRO AO INSERIR/ALTERAR USUÁRIOS"),
                              QStringLiteral("SENHAS DIGITADAS NAO CONFEREM!"), true};
    return std::nullopt;
}

QString TServicoUsuarios::MensagemLoginEmUso() {
    return QStringLiteral("JÁ EXISTE UM USUÁRIO COM ESTE LOGIN!");
}

bool TServicoUsuarios::LoginEmUso(const QString& login, int usuario) {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(
        "SELECT COUNT(*) FROM USUARIOS WHERE UPPER(TRIM(LOGIN)) = UPPER(TRIM(CAST(:LOGIN AS VARCHAR(100)))) "
        "AND CODIGO <> :CODIGO");
    q.ParamByName("LOGIN").SetAsString(login);
    q.ParamByName("CODIGO").SetAsInteger(usuario);
    q.Open();
    return q.Fields(0).AsInteger() > 0;
}

void TServicoUsuarios::Gravar(data::TDataSet& usuario) {
    // the first user of an installation is made before anyone can sign in
    if (TemUsuarios()) TServicoDireitos(sessao_).Exige(QStringLiteral("MnUsuarios"));
    if (LoginEmUso(usuario.FieldByName("LOGIN").AsString(), usuario.FieldByName("CODIGO").AsInteger()))
        throw Exception(MensagemLoginEmUso());
    const bool novo = usuario.State() == data::TDataSetState::dsInsert;
    data::TTransactionGuard guarda(sessao_.Banco());
    usuario.Post();
    // a new user has no right until one is given (a supervisor gets them all at the adjustment)
    if (novo && usuario.FieldByName("SUPERVISOR").AsString() != QLatin1String("S")) {
        data::TQuery q(&sessao_.Banco());
        q.SetSQL("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, EXCLUIR, EDITAR, INCLUIR, VISIVEL) "
                 "SELECT :U, T.CODIGO, 'N', 'N', 'N', 'N', 'S' FROM TELAS T WHERE NOT EXISTS (SELECT 1 FROM "
                 "PEMISSOES P WHERE P.FKUSUARIO = :U2 AND P.FKTELA = T.CODIGO)");
        q.ParamByName("U").SetAsInteger(usuario.FieldByName("CODIGO").AsInteger());
        q.ParamByName("U2").SetAsInteger(usuario.FieldByName("CODIGO").AsInteger());
        q.ExecSQL();
    }
    guarda.Commit();
}

bool TServicoUsuarios::AjustaPermissoes() {
    data::TTransactionGuard guarda(sessao_.Banco());
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(
        "INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, EXCLUIR, EDITAR, INCLUIR, VISIVEL) "
        "SELECT U.CODIGO, T.CODIGO, " +
        DireitoPadrao() + ", " + DireitoPadrao() + ", " + DireitoPadrao() + ", " + DireitoPadrao() +
        ", 'S' FROM USUARIOS U CROSS JOIN TELAS T "
        "WHERE NOT EXISTS (SELECT 1 FROM PEMISSOES P WHERE P.FKUSUARIO = U.CODIGO AND P.FKTELA = T.CODIGO)");
    q.ExecSQL();
    guarda.Commit();
    return q.RowsAffected() > 0;
}

QStringList TServicoUsuarios::Perfis() {
    return {QStringLiteral("Sem direitos"), QStringLiteral("Caixa")};
}

void TServicoUsuarios::AplicaPerfil(int usuario, const QString& perfil) {
    if (perfil.isEmpty() || perfil == Perfis().first()) return;
    TServicoDireitos(sessao_).Exige(QStringLiteral("MnPermissoes"));
    // the counter: sell, open and close the till, change user and one's own password
    struct TDireitoPerfil {
        const char* tela;
        const char* ver;
        const char* incluir;
        const char* editar;
    };
    static const TDireitoPerfil caixa[] = {
        {"MnAcesso", "S", "N", "N"}, {"MnTroca", "S", "N", "N"}, {"MnAlterarSenha", "S", "N", "S"},
        {"MnVendas", "S", "N", "N"}, {"MnPDV", "S", "S", "S"},
    };
    if (perfil != QLatin1String("Caixa")) throw Exception(QStringLiteral("Perfil desconhecido: ") + perfil);
    data::TTransactionGuard guarda(sessao_.Banco());
    data::TQuery q(&sessao_.Banco());
    q.SetSQL("UPDATE PEMISSOES SET VISUALIZAR = :V, INCLUIR = :I, EDITAR = :E WHERE FKUSUARIO = :U AND "
             "FKTELA IN (SELECT CODIGO FROM TELAS WHERE TELA = :T)");
    for (const TDireitoPerfil& d : caixa) {
        q.ParamByName("V").SetAsString(QString::fromLatin1(d.ver));
        q.ParamByName("I").SetAsString(QString::fromLatin1(d.incluir));
        q.ParamByName("E").SetAsString(QString::fromLatin1(d.editar));
        q.ParamByName("U").SetAsInteger(usuario);
        q.ParamByName("T").SetAsString(QString::fromLatin1(d.tela));
        q.ExecSQL();
    }
    guarda.Commit();
}

bool TServicoUsuarios::SemDireitos(int usuario) const {
    QSqlQuery q = data::ExecQuery(
        sessao_.Banco(),
        "SELECT FIRST 1 1 FROM PEMISSOES WHERE FKUSUARIO = :U AND (VISUALIZAR = 'S' OR INCLUIR = 'S' OR "
        "EDITAR = 'S' OR EXCLUIR = 'S')",
        {{"U", usuario}});
    return !data::ProximaLinha(q);
}

void TServicoUsuarios::InserePermissoes(int usuario, int tela) {
    data::TTransactionGuard guarda(sessao_.Banco());
    data::TQuery q(&sessao_.Banco());
    q.SetSQL("INSERT INTO PEMISSOES (FKUSUARIO, FKTELA, VISUALIZAR, EXCLUIR, EDITAR, INCLUIR, VISIVEL) "
             "SELECT U.CODIGO, T.CODIGO, " +
             DireitoPadrao() + ", " + DireitoPadrao() + ", " + DireitoPadrao() + ", " + DireitoPadrao() +
             ", 'S' FROM USUARIOS U CROSS JOIN TELAS T "
             "WHERE U.CODIGO = :FKUSUARIO AND T.CODIGO = :FKTELA");
    q.ParamByName("FKUSUARIO").SetAsInteger(usuario);
    q.ParamByName("FKTELA").SetAsInteger(tela);
    q.ExecSQL();
    guarda.Commit();
}

void TServicoUsuarios::UpdateTela(const QString& grupo, const QString& tela) {
    data::TTransactionGuard guarda(sessao_.Banco());
    data::TQuery q(&sessao_.Banco());
    q.SetSQL("UPDATE TELAS SET GRUPO = :GRUPO WHERE TELA = :TELA");
    q.ParamByName("GRUPO").SetAsString(grupo);
    q.ParamByName("TELA").SetAsString(tela);
    q.ExecSQL();
    guarda.Commit();
}

bool TServicoUsuarios::AlternaDireito(data::TDataSet& permissoes, const QString& direito) {
    TServicoDireitos(sessao_).Exige(QStringLiteral("MnPermissoes"));
    data::TTransactionGuard guarda(sessao_.Banco());
    permissoes.Edit();
    data::TField& f = permissoes.FieldByName(direito);
    f.SetAsString(f.AsString() == QLatin1String("S") ? QStringLiteral("N") : QStringLiteral("S"));
    permissoes.Post();
    const bool abriu = direito == QLatin1String("VISUALIZAR") && f.AsString() == QLatin1String("S") &&
                       AbreGrupo(permissoes.FieldByName("FKUSUARIO").AsInteger(),
                                 permissoes.FieldByName("FKTELA").AsInteger());
    guarda.Commit();
    return abriu;
}

bool TServicoUsuarios::AbreGrupo(int usuario, int tela) {
    // a closed menu closes its items: seeing an item means seeing the menu it lies in
    data::TQuery q(&sessao_.Banco());
    q.SetSQL("UPDATE PEMISSOES P SET P.VISUALIZAR = 'S' WHERE P.FKUSUARIO = :U AND "
             "COALESCE(P.VISUALIZAR, 'N') <> 'S' AND P.FKTELA IN (SELECT G.CODIGO FROM TELAS G JOIN TELAS T "
             "ON T.PAI = G.PAI WHERE T.CODIGO = :T AND COALESCE(T.NIVEL, 0) > 0 AND G.NIVEL = 0)");
    q.ParamByName("U").SetAsInteger(usuario);
    q.ParamByName("T").SetAsInteger(tela);
    q.ExecSQL();
    return q.RowsAffected() > 0;
}

bool TServicoUsuarios::MarcaTodos(data::TDataSet& permissoes, const QString& direito, bool marcado) {
    TServicoDireitos(sessao_).Exige(QStringLiteral("MnPermissoes"));
    data::TTransactionGuard guarda(sessao_.Banco());
    bool abriu = false;
    for (permissoes.First(); !permissoes.Eof(); permissoes.Next()) {
        permissoes.Edit();
        permissoes.FieldByName(direito).SetAsString(marcado ? QStringLiteral("S") : QStringLiteral("N"));
        permissoes.Post();
        if (marcado && direito == QLatin1String("VISUALIZAR"))
            abriu = AbreGrupo(permissoes.FieldByName("FKUSUARIO").AsInteger(),
                              permissoes.FieldByName("FKTELA").AsInteger()) ||
                    abriu;
    }
    guarda.Commit();
    return abriu;
}

void TServicoUsuarios::PreparaCadastro(data::TQuery& usuarios, data::TQuery& caixas,
                                       data::TQuery& vendedores) const {
    usuarios.SetConnection(&sessao_.Banco());
    usuarios.SetSQL(QStringLiteral("SELECT * FROM USUARIOS ORDER BY CODIGO"));
    caixas.SetConnection(&sessao_.Banco());
    caixas.SetSQL(QStringLiteral(
        "SELECT CODIGO, DESCRICAO FROM CONTAS WHERE TIPO = 'S' AND ATIVO = 'S' ORDER BY DESCRICAO"));
    vendedores.SetConnection(&sessao_.Banco());
    vendedores.SetSQL(
        QStringLiteral("SELECT CODIGO, NOME FROM VENDEDORES WHERE EMPRESA = :EMPRESA ORDER BY NOME"));
}

namespace {
QStringList TextosUsuarios(data::TConnection& c, const QString& sql) {
    data::TQuery q(&c);
    q.SetSQL(sql);
    q.Open();
    QStringList textos;
    for (; !q.Eof(); q.Next())
        textos << q.Fields(0).AsString();
    return textos;
}
} // namespace

bool TServicoUsuarios::GravaSenha(data::TDataSet& usuarios, int usuario, const QString& hash) {
    if (usuario != sessao_.Usuario) TServicoDireitos(sessao_).Exige(QStringLiteral("MnUsuarios"));
    if (!usuarios.Active()) usuarios.Open();
    if (!usuarios.Locate(QStringLiteral("CODIGO"), usuario)) {
        usuarios.Close();
        usuarios.Open();
        if (!usuarios.Locate(QStringLiteral("CODIGO"), usuario)) return false;
    }
    data::TTransactionGuard guarda(sessao_.Banco());
    usuarios.Edit();
    usuarios.FieldByName(QStringLiteral("SENHA")).SetAsString(hash);
    usuarios.FieldByName(QStringLiteral("ECAIXA")).SetAsString(QStringLiteral("C"));
    usuarios.Post();
    guarda.Commit();
    return true;
}

bool TServicoUsuarios::TemUsuarios() const {
    QSqlQuery q = data::ExecLeitura(sessao_.Banco(), QStringLiteral("SELECT FIRST 1 1 FROM USUARIOS"));
    return data::ProximaLinha(q);
}

bool TServicoUsuarios::GravaTelas(data::TDataSet& telas, const QVector<TTelaMenu>& menu,
                                  const std::function<int()>& numerador) {
    // the rows read once by screen name (the first row of a name, as a search would find it): a
    // search per menu entry walked the whole table each time
    struct TLinha {
        int codigo;
        QVariant nivel, pai, flag;
        QString nome;
    };
    QHash<QString, TLinha> linhas;
    {
        const data::TField &tela = telas.FieldByName(QStringLiteral("TELA")),
                           &codigo = telas.FieldByName(QStringLiteral("CODIGO")),
                           &nivel = telas.FieldByName(QStringLiteral("NIVEL")),
                           &pai = telas.FieldByName(QStringLiteral("PAI")),
                           &nome = telas.FieldByName(QStringLiteral("NOME")),
                           &flag = telas.FieldByName(QStringLiteral("FLAG"));
        for (telas.First(); !telas.Eof(); telas.Next())
            if (!tela.IsNull() && !linhas.contains(tela.AsString()))
                linhas.insert(tela.AsString(), {codigo.AsInteger(), nivel.Value(), pai.Value(), flag.Value(),
                                                nome.AsString()});
    }
    data::TQuery upd(&sessao_.Banco());
    upd.SetSQL(QStringLiteral("UPDATE OR INSERT INTO TELAS (CODIGO, TELA, NIVEL, PAI, NOME, FLAG) "
                              "VALUES (:CODIGO, :TELA, :NIVEL, :PAI, :NOME, :FLAG) MATCHING (CODIGO)"));
    bool escreveu = false;
    for (const TTelaMenu& item : menu) {
        // a transaction only for a row written (a new row's key drawn in it): one begun and rolled
        // back per entry cost more than the rest of the walk
        std::optional<data::TTransactionGuard> guarda;
        int codigo = 0;
        QVariant flag;
        if (const auto linha = linhas.constFind(item.Tela); linha != linhas.cend()) {
            // a row as the menu has it stays as it is: most starts change nothing
            const auto inteiro = [](const QVariant& v, int esperado) {
                return !v.isNull() && v.isValid() && v.toInt() == esperado;
            };
            if (inteiro(linha->nivel, item.Nivel) && inteiro(linha->pai, item.Pai) &&
                linha->nome == item.Nome)
                continue;
            codigo = linha->codigo;
            flag = linha->flag; // an update keeps the row's flag
        } else if (!item.Separador) {
            guarda.emplace(sessao_.Banco());
            codigo = numerador();
            flag = QStringLiteral("S");
        } else {
            continue;
        }
        if (!guarda) guarda.emplace(sessao_.Banco());
        upd.ParamByName(QStringLiteral("CODIGO")).SetAsInteger(codigo);
        upd.ParamByName(QStringLiteral("TELA")).SetAsString(item.Tela);
        upd.ParamByName(QStringLiteral("NIVEL")).SetAsInteger(item.Nivel);
        upd.ParamByName(QStringLiteral("PAI")).SetAsInteger(item.Pai);
        upd.ParamByName(QStringLiteral("NOME")).SetAsString(item.Nome);
        data::TParam& f = upd.ParamByName(QStringLiteral("FLAG"));
        f.SetAsString(flag.toString());
        if (flag.isNull()) f.Clear();
        upd.ExecSQL();
        guarda->Commit();
        escreveu = true;
    }
    return escreveu;
}

int TServicoUsuarios::AjustaTelas(data::TDataSet& telas, const QStringList& menu) {
    data::TTransactionGuard guarda(sessao_.Banco());
    for (const QString& tela : menu) {
        if (!telas.Locate(QStringLiteral("TELA"), tela)) continue;
        telas.Edit();
        telas.FieldByName(QStringLiteral("FLAG")).SetAsString(QStringLiteral("*"));
        telas.Post();
    }
    const int removidas =
        data::ExecStatement(sessao_.Banco(), QStringLiteral("delete from telas where flag<>'*'"));
    data::ExecStatement(sessao_.Banco(), QStringLiteral("update telas set flag='S'"));
    guarda.Commit();
    return removidas;
}

QHash<QString, QString> TServicoUsuarios::DireitosDeVer(int usuario) const {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(QStringLiteral(
        "SELECT P.VISUALIZAR, T.TELA FROM PEMISSOES P LEFT JOIN TELAS T ON T.CODIGO = P.FKTELA "
        "WHERE P.FKUSUARIO = :id"));
    q.ParamByName(QStringLiteral("id")).SetAsInteger(usuario);
    q.Open();
    QHash<QString, QString> direitos;
    for (; !q.Eof(); q.Next()) {
        const data::TField& tela = q.FieldByName(QStringLiteral("TELA"));
        // the first row of a screen holds, as a lookup by key finds it
        if (!tela.IsNull() && !direitos.contains(tela.AsString()))
            direitos.insert(tela.AsString(), q.FieldByName(QStringLiteral("VISUALIZAR")).AsString());
    }
    return direitos;
}

QStringList TServicoUsuarios::GruposDeTelas() const {
    return TextosUsuarios(sessao_.Banco(),
                          QStringLiteral("SELECT TELA FROM TELAS WHERE NIVEL = 0 ORDER BY PAI"));
}

TListaItens TServicoUsuarios::UsuariosPorLogin() const {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(QStringLiteral("SELECT CODIGO, LOGIN FROM USUARIOS ORDER BY LOGIN"));
    q.Open();
    TListaItens lista;
    for (; !q.Eof(); q.Next())
        lista.append({q.Fields(0).AsInteger(), q.Fields(1).AsString()});
    return lista;
}

QStringList TServicoUsuarios::TelasDoHistorico() const {
    return TextosUsuarios(
        sessao_.Banco(),
        QStringLiteral("SELECT DISTINCT TELA FROM LOG_MASTER WHERE TELA IS NOT NULL ORDER BY 1"));
}

QStringList TServicoUsuarios::OperacoesDoHistorico() const {
    return TextosUsuarios(
        sessao_.Banco(),
        QStringLiteral("SELECT DISTINCT OPERACAO FROM LOG_MASTER WHERE OPERACAO IS NOT NULL ORDER BY 1"));
}

QString TServicoUsuarios::DetalheHistorico(int registro) const {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(QStringLiteral("SELECT HISTORICO FROM LOG_DETALHE WHERE LOG_MASTER = :CODIGO ORDER BY CODIGO"));
    q.ParamByName(QStringLiteral("CODIGO")).SetAsInteger(registro);
    q.Open();
    QStringList textos;
    for (; !q.Eof(); q.Next())
        textos << q.FieldByName(QStringLiteral("HISTORICO")).AsString();
    return textos.join(QLatin1Char('\n'));
}

int RegistraLog(data::TConnection& banco, const TLinhaLog& linha) {
    // the shop's day and time, not the database server's CURRENT_DATE
    const QDateTime agora = os::RelogioDoProcesso().AgoraLocal();
    data::TTransactionGuard guarda(banco);
    const int codigo = data::ProximaChave(banco, "GEN_LOG_MASTER_ID", "LOG_MASTER");
    data::ExecStatement(banco,
                        "INSERT INTO LOG_MASTER (CODIGO, DATA, HORA, TELA, OPERACAO, FK_USUARIO, DESCRICAO, "
                        "REGISTRO, VALOR) VALUES (:C, :DT, :H, :T, :O, :U, :D, :R, :V)",
                        {{"C", codigo},
                         {"DT", agora.date()},
                         {"H", linha.Hora.isNull() ? QVariant(agora.time()) : linha.Hora},
                         {"T", linha.Tela},
                         {"O", linha.Operacao},
                         {"U", linha.Usuario},
                         {"D", linha.Descricao.left(100)},
                         {"R", linha.Registro},
                         {"V", linha.Valor}});
    guarda.Commit();
    return codigo;
}

bool TrocaSenhasPorHash(data::TConnection& banco, const std::function<QString(const QString&)>& decifra) {
    data::TQuery usuarios(&banco);
    usuarios.SetSQL("SELECT CODIGO, SENHA, ECAIXA FROM USUARIOS ORDER BY LOGIN");
    usuarios.Open();
    bool mudou = false;
    while (!usuarios.Eof()) {
        const QString senha = usuarios.FieldByName("SENHA").AsString();
        const bool marcada = usuarios.FieldByName("ECAIXA").AsString() == "C";
        if (!marcada) {
            usuarios.Edit();
            // a row already holding a hash only lacks its mark: hashing the hash would lock it out
            if (!usuarios.FieldByName("SENHA").IsNull() && !EhHashSenha(senha))
                usuarios.FieldByName("SENHA").SetAsString(GeraHashSenha(senha));
            usuarios.FieldByName("ECAIXA").SetAsString("C");
            usuarios.Post();
            mudou = true;
        } else if (!senha.isEmpty() && !EhHashSenha(senha)) {
            QString plana;
            try {
                plana = decifra(senha);
            } catch (const std::exception&) {
                plana.clear(); // not a cipher text: left as it is, and it matches no password
            }
            if (!plana.isEmpty()) {
                usuarios.Edit();
                usuarios.FieldByName("SENHA").SetAsString(GeraHashSenha(plana));
                usuarios.Post();
                mudou = true;
            }
        }
        usuarios.Next();
    }
    return mudou;
}

} // namespace qelt::core
