/*
 * Groups receivables into a bank remittance and writes the file that carries them. Titles are tied
 * to a remittance by its uuid in CRECEBER: IncluirTitulos sets it, while ExcluirTitulo,
 * LimparTitulos and Cancelar take it away. GerarRemessa copies the tied titles into
 * CBR_REMESSA_TITULOS, builds the file's bytes from that copy through the component in dtm_, then
 * marks the rows and saves the file in one transaction. A filled LOCAL_ARQUIVO means the file
 * exists, and it blocks both a second generation and LimparTitulos.
 */
#include "finance/cobranca/ServicoRemessa.h"
#include "platform/os/GravacaoArquivo.h"

#include "collection/Boleto.h"
#include "finance/cobranca/DtmCBR.h"
#include "finance/cobranca/ServicosCobranca.h"
#include "platform/data/Query.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

namespace qelt::finance::cobranca {

namespace {

// Drops blanks, brackets, commas, hyphens, points and slashes but keeps letters, so a document
// with stray letters still shows up by its length in escreveArquivo.
QString semPontuacaoRemessa(const QString& s) {
    QString r;
    for (const QChar c : s)
        if (!QStringLiteral(" (),-./").contains(c)) r += c;
    return r.trimmed();
}

// Stricter than the function above: letters go as well, which is what the second cleaning pass of
// the snapshot needs.
QString digitosRemessa(const QString& s) {
    QString r;
    for (const QChar c : s)
        if (c.isDigit()) r += c;
    return r;
}

} // namespace

// Cancelled remittances stay in the table and are merely filtered out here. The caller binds
// ID_EMPRESA.
QString TServicoRemessa::SqlLista() {
    return QStringLiteral(
        "SELECT ID_EMPRESA, ID_CBR_REMESSA, ID_CBR_REMESSA_UUID, DATA, IDBANCO, AGENCIA, CONTA, "
        "CODIGO_CEDENTE, CONVENIO, MODALIDADE, LOCAL_DE_PAGAMENTO, LOCAL_ARQUIVO, DATA_GERACAO, "
        "DATA_PROC_BANCO FROM CBR_REMESSA WHERE ID_EMPRESA = :ID_EMPRESA AND CANCELADA = 'N'");
}

QString TServicoRemessa::SqlTitulosRemessa() {
    return QStringLiteral(
        "SELECT C.CODIGO, P.RAZAO, C.VALOR, C.DATA, C.DTVENCIMENTO, C.HISTORICO, "
        // a resend only for a boleto that went out in a file before
        "CAST(CASE WHEN C.REMESSA_REENVIAR = 'S' AND (C.REMESSA = 'S' OR C.REMESSA_DATA IS NOT NULL) "
        "THEN 'Sim' ELSE 'Não' END AS VARCHAR(3)) AS REMESSA_REENVIO "
        "FROM CRECEBER C LEFT JOIN PESSOA P ON P.CODIGO = C.FKCLIENTE "
        "WHERE C.ID_CBR_REMESSA_UUID = :UUID AND C.TIPO = 'B' ORDER BY C.CODIGO");
}

// The sort by title code fixes the order in which escreveArquivo adds the titles to the file.
QString TServicoRemessa::SqlSnapshot() {
    return QStringLiteral("SELECT * FROM CBR_REMESSA_TITULOS WHERE ID_EMPRESA = :ID_EMPRESA AND "
                          "ID_CBR_REMESSA = :ID_CBR_REMESSA ORDER BY ID_CBR_TITULOS");
}

QString TServicoRemessa::SqlRegistro() {
    return QStringLiteral(
        "SELECT * FROM CBR_REMESSA WHERE ID_EMPRESA = :ID_EMPRESA AND ID_CBR_REMESSA = :ID_CBR_REMESSA");
}

// Takes the company's open boletos that belong to no remittance and were either never sent or
// marked for resending; a null REMESSA counts as not sent. The IS NULL test keeps a title out of
// two remittances. Returns how many were tied, and 0 is not an error.
int TServicoRemessa::IncluirTitulos(const QString& uuid) {
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    const int n = data::ExecStatement(
        conn,
        QStringLiteral("UPDATE CRECEBER SET ID_CBR_REMESSA_UUID = :UUID WHERE FKEMPRESA = :E AND "
                       "SITUACAO = 'A' AND TIPO = 'B' AND ID_CBR_REMESSA_UUID IS NULL AND "
                       "(COALESCE(REMESSA, 'N') = 'N' OR REMESSA_REENVIAR = 'S')"),
        {{"UUID", uuid}, {"E", sessao_.Empresa}});
    guarda.Commit();
    return n;
}

// Removes the tie alone. REMESSA and REMESSA_REENVIAR stay as they are, so a title never sent can
// be picked up again by IncluirTitulos.
void TServicoRemessa::ExcluirTitulo(int codigo) {
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    data::ExecStatement(conn,
                        QStringLiteral("UPDATE CRECEBER SET ID_CBR_REMESSA_UUID = NULL WHERE CODIGO = :C"),
                        {{"C", codigo}});
    guarda.Commit();
}

// A null column or an absent row comes back as empty text, which the caller reads as no file yet.
QString TServicoRemessa::ArquivoGerado(const QString& uuid) const {
    return data::ExecScalar(
               sessao_.Banco(),
               QStringLiteral("SELECT LOCAL_ARQUIVO FROM CBR_REMESSA WHERE ID_CBR_REMESSA_UUID = :U"),
               {{"U", uuid}})
        .toString()
        .trimmed();
}

int TServicoRemessa::LimparTitulos(const QString& uuid) {
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    // the bank registered them from the file: released, the next remittance would send them again
    const QString arquivo = ArquivoGerado(uuid);
    if (!arquivo.isEmpty())
        throw ECobranca(QStringLiteral("Arquivo de Remessa já foi gerado! ") + arquivo +
                        QStringLiteral(": os títulos desta remessa não são liberados."));
    // Besides untying them, this sets the two flags that IncluirTitulos accepts, so the titles are
    // free for the next remittance. One that never went out is still listed as "Não" by
    // SqlTitulosRemessa, since it has neither REMESSA = 'S' nor a REMESSA_DATA.
    const int n = data::ExecStatement(conn,
                                      QStringLiteral("UPDATE CRECEBER SET ID_CBR_REMESSA_UUID = NULL, "
                                                     "REMESSA_REENVIAR = 'S', REMESSA = 'N' "
                                                     "WHERE ID_CBR_REMESSA_UUID = :UUID"),
                                      {{"UUID", uuid}});
    guarda.Commit();
    return n;
}

// Keeps at most the first two characters, so a code followed by its description, as in "06 -
// text", gives "06". Empty text gives "00".
QString TServicoRemessa::CodigoInstrucao(const QString& texto) {
    return texto.trimmed().left(2).leftJustified(2, u'0');
}

// Runs inside GerarRemessa's transaction. Rows left from an earlier copy of this remittance are
// deleted first, so a repeated run replaces them instead of adding duplicates.
void TServicoRemessa::gravaSnapshot(qint64 idRemessa, const QString& uuid) {
    data::TConnection& conn = sessao_.Banco();
    data::ExecStatement(
        conn, QStringLiteral("DELETE FROM CBR_REMESSA_TITULOS WHERE ID_EMPRESA = :E AND ID_CBR_REMESSA = :R"),
        {{"E", sessao_.Empresa}, {"R", idRemessa}});
    // one statement takes the snapshot; the punctuation the document and CEP may carry goes
    // in it, and the rare value left with other characters is cleaned row by row after
    const auto limpa = [](const char* coluna) {
        // Each turn of the loop wraps the expression in one more REPLACE, so the database strips
        // the seven characters itself: 12.345.678/0001-90 ends as 12345678000190. COALESCE comes
        // innermost so that a missing payer gives empty text and not null.
        QString e = QStringLiteral("COALESCE(%1, '')").arg(QLatin1String(coluna));
        for (const char* c : {" ", "(", ")", ",", "-", ".", "/"})
            e = QStringLiteral("REPLACE(%1, '%2', '')").arg(e, QLatin1String(c));
        return e;
    };
    // Cleaning happens before SUBSTRING; cutting first would spend part of the 15 or 8 characters
    // on punctuation.
    data::ExecStatement(
        conn,
        QStringLiteral(
            "INSERT INTO CBR_REMESSA_TITULOS (ID_EMPRESA, ID_CBR_REMESSA, ID_CBR_TITULOS, DT_EMISSAO, "
            "DT_VENCIMENTO, VALOR, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_ENDERECO, CLI_ENDNUMERO, CLI_ENDBAIRRO, "
            "CLI_ENDCIDADE, CLI_ENDUF, CLI_ENDCEP, DT_PAGAMENTO, CANCELAMENTO_LOJA, PAGAMENTO_LOJA, "
            "ALTERACAO_LOJA, NBOLETO) SELECT COALESCE(C.FKEMPRESA, :E), :R, C.CODIGO, C.DATA, "
            "C.DTVENCIMENTO, "
            "C.VALOR, SUBSTRING(P.RAZAO FROM 1 FOR 100), SUBSTRING(%1 FROM 1 FOR 15), "
            "SUBSTRING(P.ENDERECO FROM 1 FOR 100), SUBSTRING(P.NUMERO FROM 1 FOR 20), "
            "SUBSTRING(P.BAIRRO FROM 1 FOR 100), SUBSTRING(P.MUNICIPIO FROM 1 FOR 100), "
            "SUBSTRING(P.UF FROM 1 FOR 2), SUBSTRING(%2 FROM 1 FOR 8), C.DATA_RECEBIMENTO, "
            "C.CANCELAMENTO_LOJA, C.PAGAMENTO_LOJA, C.ALTERACAO_LOJA, C.NBOLETO FROM CRECEBER C "
            "LEFT JOIN PESSOA P ON P.CODIGO = C.FKCLIENTE WHERE C.ID_CBR_REMESSA_UUID = :UUID AND C.TIPO = "
            "'B'")
            .arg(limpa("P.CNPJ"), limpa("P.CEP")),
        {{"E", sessao_.Empresa}, {"R", idRemessa}, {"UUID", uuid}});
    data::TQuery q(&conn);
    // Finds copied rows whose document or CEP still holds something other than digits. The pattern
    // also matches empty text, so a payer with no document is not picked up here.
    q.SetSQL(QStringLiteral(
        "SELECT RT.ID_EMPRESA, RT.ID_CBR_TITULOS, P.CNPJ, P.CEP FROM CBR_REMESSA_TITULOS RT "
        "JOIN CRECEBER C ON C.CODIGO = RT.ID_CBR_TITULOS LEFT JOIN PESSOA P ON P.CODIGO = C.FKCLIENTE "
        "WHERE RT.ID_CBR_REMESSA = :R AND (NOT RT.CLI_CNPJCPF SIMILAR TO '[0-9]*' OR "
        "NOT RT.CLI_ENDCEP SIMILAR TO '[0-9]*')"));
    q.ParamByName("R").SetAsLargeInt(idRemessa);
    q.Open();
    // Starts again from the values in PESSOA, not from the shortened copy, so characters that are
    // dropped do not cost digits. "CPF 123.456.789-01" is left as "CPF12345678901" by the insert
    // and becomes "12345678901" here.
    for (; !q.Eof(); q.Next())
        data::ExecStatement(
            conn,
            QStringLiteral("UPDATE CBR_REMESSA_TITULOS SET CLI_CNPJCPF = :D, CLI_ENDCEP = :C "
                           "WHERE ID_EMPRESA = :E AND ID_CBR_REMESSA = :R AND ID_CBR_TITULOS = :T"),
            {{"D", digitosRemessa(semPontuacaoRemessa(q.Fields(2).AsString())).left(15)},
             {"C", digitosRemessa(q.Fields(3).AsString()).left(8)},
             {"E", q.Fields(0).Value()},
             {"R", idRemessa},
             {"T", q.Fields(1).Value()}});
}

// Fills the component with one title per snapshot row and lets it write into conteudo; the return
// value is the path meant for the file. The file itself is saved by GerarRemessa, after the
// database updates.
QString TServicoRemessa::escreveArquivo(qint64 idRemessa, int banco, const QDateTime& data,
                                        const QString& carteira, const QString& local,
                                        const QString& mensagem, const QString& instrucao1,
                                        const QString& instrucao2, QByteArray& conteudo) {
    using namespace collection;
    dtm_.ConfigurarBoleta();
    TVizeBoleto& b = dtm_.VIZeBoleto1;
    // The layout comes from the configuration selected now, while the remittance recorded its bank
    // when it was created. If the two differ the titles would go out in another bank's format, so
    // generation stops.
    if (banco != b.Banco().Numero())
        throw ECobranca(QString::fromUtf8("Banco gerado nesta remessa difere da configuração selecionada!"));
    b.NumeroArquivo = static_cast<int>(idRemessa);
    b.NomeArqRemessa.clear();
    // The component lives in dtm_ and outlasts this call, so titles from an earlier use must go
    // before the new ones are added.
    b.ListadeBoletos().Clear();
    const QString especie = dtm_.Configuracao().Texto("ESPECIEDOC");

    data::TQuery q(&sessao_.Banco());
    q.SetSQL(SqlSnapshot());
    q.ParamByName("ID_EMPRESA").SetAsInteger(sessao_.Empresa);
    q.ParamByName("ID_CBR_REMESSA").SetAsLargeInt(idRemessa);
    q.Open();
    if (q.IsEmpty())
        throw ECobranca(
            QString::fromUtf8("Não foram encontrados Títulos para Geração da Remessa, favor verificar!"));
    for (; !q.Eof(); q.Next()) {
        const auto t = [&q](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsString(); };
        TVizeTitulo* tit = b.CriarTituloNaLista();
        // A title paid or cancelled at the store is sent as a write-off, any other as a new
        // registration.
        tit->OcorrenciaOriginal.Tipo =
            t("PAGAMENTO_LOJA") == QLatin1String("S") || t("CANCELAMENTO_LOJA") == QLatin1String("S")
                ? toRemessaBaixaporPagtoDiretoCedente
                : toRemessaRegistrar;
        tit->SetVencimento(q.FieldByName("DT_VENCIMENTO").AsDateTime().date());
        tit->DataDocumento = q.FieldByName("DT_EMISSAO").AsDateTime().date();
        const QString nboleto = t("NBOLETO");
        tit->NumeroDocumento = nboleto;
        if (!especie.trimmed().isEmpty()) tit->EspecieDoc = especie.trimmed();
        tit->Aceite = atNao;
        tit->DataProcessamento = data;
        tit->SetCarteira(carteira);
        // For bank 1 the carteira goes in front of the number: carteira 17 with NBOLETO 123 gives
        // 17123. Other banks get NBOLETO alone.
        tit->SetNossoNumero(banco == 1 ? carteira + nboleto : nboleto);
        tit->SetValorDocumento(q.FieldByName("VALOR").AsFloat());
        tit->Sacado.NomeSacado = t("CLI_RAZAOSOCIAL");
        const QString doc = semPontuacaoRemessa(t("CLI_CNPJCPF"));
        // The length decides the kind of payer: 11 characters for a CPF, 14 for a CNPJ. Any other
        // length, an empty document included, stops the whole file, and the message names the
        // client to correct.
        if (doc.size() == 11)
            tit->Sacado.Pessoa = pFisica;
        else if (doc.size() == 14)
            tit->Sacado.Pessoa = pJuridica;
        else
            throw ECobranca(QStringLiteral("Erro com CPF/CNPJ Cliente: ") + "\n" + t("CLI_CNPJCPF") + " | " +
                            t("CLI_RAZAOSOCIAL"));
        tit->Sacado.CNPJCPF = doc;
        tit->Sacado.Logradouro = t("CLI_ENDERECO");
        tit->Sacado.Numero = t("CLI_ENDNUMERO");
        tit->Sacado.Bairro = t("CLI_ENDBAIRRO");
        tit->Sacado.Cidade = t("CLI_ENDCIDADE");
        tit->Sacado.UF = t("CLI_ENDUF");
        tit->Sacado.CEP = t("CLI_ENDCEP");
        tit->LocalPagamento = local;
        // Splitting empty text would give a list with one blank line, so the empty case is handled
        // apart.
        tit->Mensagem = mensagem.isEmpty() ? QStringList() : mensagem.split(u'\n');
        tit->Instrucao1 = CodigoInstrucao(instrucao1);
        // Bank 33 gets a fixed second instruction, whatever the remittance holds.
        tit->Instrucao2 = banco == 33 ? QStringLiteral("2") : CodigoInstrucao(instrucao2);
    }
    // The buffer writes straight into the caller's array, so the bytes are there once
    // GerarRemessaStream returns.
    QBuffer buffer(&conteudo);
    buffer.open(QIODevice::WriteOnly);
    return b.GerarRemessaStream(static_cast<int>(idRemessa), buffer);
}

// Returns the path of the new file, or empty text when the company has no such remittance. Either
// the rows and the file are both kept or the exception leaves neither marked as done, which is why
// the order of the steps below matters.
QString TServicoRemessa::GerarRemessa(qint64 idRemessa) {
    data::TConnection& conn = sessao_.Banco();
    data::TQuery r(&conn);
    r.SetSQL(SqlRegistro());
    r.ParamByName("ID_EMPRESA").SetAsInteger(sessao_.Empresa);
    r.ParamByName("ID_CBR_REMESSA").SetAsLargeInt(idRemessa);
    r.Open();
    if (r.IsEmpty()) return {};
    const auto t = [&r](const char* c) { return r.FieldByName(QString::fromLatin1(c)).AsString(); };
    if (!t("LOCAL_ARQUIVO").trimmed().isEmpty())
        throw ECobranca(QStringLiteral("Arquivo de Remessa já foi gerado!") + t("LOCAL_ARQUIVO"));
    const QString uuid = t("ID_CBR_REMESSA_UUID");
    const int banco = r.FieldByName("IDBANCO").AsInteger();
    const QDateTime data = r.FieldByName("DATA").AsDateTime();
    const QString carteira = t("CARTEIRA").trimmed(), local = t("LOCAL_DE_PAGAMENTO"),
                  mensagem = t("MENSAGEM"), instrucao1 = t("INSTRUCAO1"), instrucao2 = t("INSTRUCAO2");
    // All the fields needed were copied out above; the lambda t reads from this query and must not
    // be used after the close.
    r.Close();

    QString caminho;
    bool arquivoGravado = false;
    try {
        data::TTransactionGuard guarda(conn);
        // Must come before escreveArquivo, which reads the titles back from this snapshot over the
        // same connection, still uncommitted.
        gravaSnapshot(idRemessa, uuid);
        QByteArray conteudo;
        caminho = QDir::toNativeSeparators(escreveArquivo(idRemessa, banco, data, carteira, local, mensagem,
                                                          instrucao1, instrucao2, conteudo)
                                               .trimmed());
        try {
            // Taken once, so the remittance's DATA_GERACAO and the titles' REMESSA_DATA cannot
            // fall on different days around midnight.
            const QDateTime agora = sessao_.AgoraLocal();
            data::ExecStatement(
                conn,
                QStringLiteral("UPDATE CBR_REMESSA SET DATA_GERACAO = :D, LOCAL_ARQUIVO = :L, "
                               "ARQUIVO = :A WHERE ID_EMPRESA = :E AND ID_CBR_REMESSA = :R"),
                {{"D", agora},
                 {"L", caminho},
                 {"A", QString::fromLatin1(conteudo)},
                 {"E", sessao_.Empresa},
                 {"R", idRemessa}});
            data::ExecStatement(conn,
                                QStringLiteral("UPDATE CRECEBER SET REMESSA = 'S', REMESSA_REENVIAR = 'N', "
                                               "REMESSA_DATA = :D, REMESSA_ARQUIVO = :L "
                                               "WHERE ID_CBR_REMESSA_UUID = :UUID"),
                                {{"D", agora.date()}, {"L", caminho}, {"UUID", uuid}});
            // the file is written whole under a temporary name and takes its own only now
            os::GravarArquivo(caminho, conteudo);
            // Set between the write and the commit, so a failing commit is the case in which the
            // file has to be taken back.
            arquivoGravado = true;
            guarda.Commit();
        } catch (const std::exception& e) {
            // Wrapped here and again by the outer catch, so the user sees both messages above the
            // cause, and the nested exceptions keep the original.
            std::throw_with_nested(
                ECobranca(QStringLiteral("Ocorreu erro ao gerar a Remessa!"), QStringLiteral("\n"), e));
        }
    } catch (const std::exception& e) {
        // Deletes only a file this call wrote. When the failure came earlier, a file that already
        // had this name is left alone.
        if (arquivoGravado) QFile::remove(caminho);
        std::throw_with_nested(ECobranca(QString::fromUtf8("Ocorreu erro na geraçao do arquivo da remessa:"),
                                         QStringLiteral("\n\n"), e));
    }
    return caminho;
}

// Frees the titles and flags the remittance, both in one transaction. The titles' sending flags
// are not changed: those never sent become available to IncluirTitulos, while those already sent
// need REMESSA_REENVIAR = 'S' first.
void TServicoRemessa::Cancelar(qint64 idRemessa) {
    data::TConnection& conn = sessao_.Banco();
    try {
        data::TTransactionGuard guarda(conn);
        const QString uuid = data::ExecScalar(conn,
                                              QStringLiteral("SELECT ID_CBR_REMESSA_UUID FROM CBR_REMESSA "
                                                             "WHERE ID_EMPRESA = :E AND ID_CBR_REMESSA = :R"),
                                              {{"E", sessao_.Empresa}, {"R", idRemessa}})
                                 .toString();
        // Without a uuid there are no titles to look for, and the remittance is still marked as
        // cancelled.
        if (!uuid.isEmpty())
            data::ExecStatement(
                conn,
                QStringLiteral(
                    "UPDATE CRECEBER SET ID_CBR_REMESSA_UUID = NULL WHERE ID_CBR_REMESSA_UUID = :U"),
                {{"U", uuid}});
        data::ExecStatement(
            conn,
            QStringLiteral(
                "UPDATE CBR_REMESSA SET CANCELADA = 'S' WHERE ID_EMPRESA = :E AND ID_CBR_REMESSA = :R"),
            {{"E", sessao_.Empresa}, {"R", idRemessa}});
        guarda.Commit();
    } catch (const std::exception& e) {
        std::throw_with_nested(ECobranca(QStringLiteral("Ocorreu erro ao tentar cancelar a Remessa."),
                                         QStringLiteral("\n\n"), e));
    }
}

// Records the session's current time as the moment of processing; a second call replaces the
// earlier one. The titles are not touched.
void TServicoRemessa::MarcarProcessada(qint64 idRemessa) {
    data::TConnection& conn = sessao_.Banco();
    data::TTransactionGuard guarda(conn);
    data::ExecStatement(
        conn,
        QStringLiteral("UPDATE CBR_REMESSA SET DATA_PROC_BANCO = :D WHERE ID_EMPRESA = :E AND "
                       "ID_CBR_REMESSA = :R"),
        {{"D", sessao_.AgoraLocal()}, {"E", sessao_.Empresa}, {"R", idRemessa}});
    guarda.Commit();
}

} // namespace qelt::finance::cobranca
