#include "core/manutencao/ImportacaoPlanilha.h"

#include "core/DireitosServicos.h"

#include "platform/data/Chaves.h"
#include "platform/data/Estatisticas.h"
#include "platform/data/Query.h"
#include "platform/spreadsheet/Planilha.h"

#include <QSqlQuery>

namespace qelt::core {

TImportacaoPlanilha::TImportacaoPlanilha(TTipoImportacao tipo, const TSessao& sessao,
                                         TAliquotasEmpresa aliquotas, TRespostasImportacao respostas)
    : tipo_(tipo), sessao_(sessao), conexao_(sessao.Banco()), empresa_(sessao.Empresa), aliquotas_(aliquotas),
      respostas_(std::move(respostas)), comandos_(sessao.Banco()) {}

// Rows are written a block at a time, each block one transaction of the run's own.
void TImportacaoPlanilha::confereConexao() const {
    // the run's own block is the only transaction it writes in
    if (conexao_.InTransaction() && !emBloco_)
        throw data::EDatabaseError(QStringLiteral("A importação precisa de uma conexão própria."));
}

QStringList TImportacaoPlanilha::colunasTabela() {
    data::TQuery q(&conexao_);
    q.SetSQL("select trim(rdb$field_name) from rdb$relation_fields where rdb$relation_name = :tabela");
    q.ParamByName("tabela").SetAsString(regras_.Tabela);
    q.Open();
    QStringList c;
    for (q.First(); !q.Eof(); q.Next())
        c << q.Fields(0).AsString().trimmed();
    return c;
}

// Other terminals add rows to these tables meanwhile: each row's key comes from the table's generator.
int TImportacaoPlanilha::novoCodigo() {
    return data::ProximaChave(conexao_, "GEN_" + regras_.Tabela + "_ID", regras_.Tabela);
}

int TImportacaoPlanilha::codigoCidade(const QString& municipio) {
    if (!cidadesLidas_) {
        cidadesLidas_ = true;
        data::TQuery q(&conexao_);
        q.SetSQL("select codigo, descricao from cidade order by codigo");
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            const QString chave = SemAcentosImportacao(q.Fields(1).AsString().trimmed().toUpper());
            if (!cidades_.contains(chave)) cidades_.insert(chave, q.Fields(0).Value().toInt());
        }
    }
    const QString chave = SemAcentosImportacao(municipio.trimmed().toUpper());
    return chave.isEmpty() ? 0 : cidades_.value(chave, 0);
}

// "Sim" removes only this company's rows, after a second question with their count.
bool TImportacaoPlanilha::apagaExistentes() {
    const int n = regras_.ContaApagar(conexao_, empresa_);
    if (n == 0) return true;
    const QString texto = QStringLiteral("Serão apagados %1 registros da tabela %2 desta empresa. Confirma?")
                              .arg(n)
                              .arg(regras_.Tabela);
    if (respostas_.Pergunta(texto, TBotoesImportacao::SimNao) != TRespostaImportacao::Sim) return false;
    regras_.Apaga(conexao_, empresa_);
    return true;
}

bool TImportacaoPlanilha::Executa(const QString& arquivo) {
    inseridas_ = atualizadas_ = 0;
    interrompida_ = false;
    comandos_.Limpa();
    conexao_.Open();
    ExigeDireito(sessao_, tipo_ == TTipoImportacao::Produtos  ? QStringLiteral("Importacao.Produtos")
                          : tipo_ == TTipoImportacao::Pessoas ? QStringLiteral("Importacao.Pessoas")
                                                              : QStringLiteral("Importacao.Receber"));
    regras_ = RegrasImportacao(tipo_, aliquotas_, [this](const QString& m) { return codigoCidade(m); });
    // The sheet first: a file that cannot be read changes nothing.
    const spreadsheet::TPlanilha planilha = spreadsheet::LePlanilha(arquivo);

    // whether the table holds any row: the first one found, not a count of a shop's every row
    const bool existentes =
        data::ExecScalar(conexao_, "select count(*) from rdb$database where exists (select 1 from " +
                                       regras_.Tabela + ")")
            .toInt() > 0;
    bool apagou = false;
    if (existentes) {
        const TRespostaImportacao r =
            respostas_.Pergunta(regras_.Pergunta, TBotoesImportacao::SimNaoCancelar);
        if (r == TRespostaImportacao::Cancelar) return false;
        if (r == TRespostaImportacao::Sim) {
            if (!apagaExistentes()) return false;
            apagou = true;
        }
    }
    const bool codigoDaPlanilha = regras_.CodigoDaPlanilhaAoApagar && (apagou || !existentes);

    const QStringList listaColunas = colunasTabela();
    colunas_ = QSet<QString>(listaColunas.begin(), listaColunas.end());
    // Headers that are no column of the table are reported once and left out.
    struct TColunaPlanilha {
        int Indice;
        QString Cabecalho;
    };
    QList<TColunaPlanilha> usadas;
    for (int c = 1; c <= planilha.Colunas(); ++c) {
        const QString h = planilha.Celula(1, c).trimmed().toUpper();
        if (h.isEmpty()) continue;
        const QString destino = regras_.Destino(h, !codigoDaPlanilha);
        if (destino.isEmpty()) continue;
        if (!colunas_.contains(destino)) {
            respostas_.Mensagem(QStringLiteral("A coluna %1 não existe na tabela %2 e será ignorada.")
                                    .arg(h, regras_.Tabela));
            continue;
        }
        usadas.append({c, h});
    }

    const int ultima = planilha.LastRow();
    const int total = std::max(ultima - 1, 0);
    respostas_.Progresso(0, total, QString());
    std::optional<bool> atualizar; // the answer about an existing barcode holds for the run
    // one commit per block of rows: a commit per row waited on the disk most of the run; a row
    // that fails is undone alone by the server and the block goes on
    constexpr int kBloco = 500;
    std::optional<data::TTransactionGuard> bloco;
    int noBloco = 0;
    confereConexao();
    struct TFimBloco {
        bool& emBloco;
        ~TFimBloco() { emBloco = false; }
    } fimBloco{emBloco_};
    const auto abreBloco = [&] {
        bloco.emplace(conexao_);
        emBloco_ = true;
    };
    const auto fechaBloco = [&] {
        if (bloco) bloco->Commit();
        emBloco_ = false;
        bloco.reset();
        noBloco = 0;
    };
    QStringList celulas;
    celulas.reserve(usadas.size());
    qsizetype largura = 0; // the columns the last row built wrote
    for (int linha = 2; linha <= ultima; ++linha) {
        if (respostas_.Parar && respostas_.Parar()) {
            interrompida_ = true;
            break;
        }
        if (!bloco) abreBloco();
        if (++noBloco > kBloco) {
            fechaBloco();
            abreBloco();
            noBloco = 1;
        }
        const auto progresso = [&] {
            const double perc = total > 0 ? (linha - 1) * 100.0 / total : 100.0;
            respostas_.Progresso(linha - 1, total,
                                 regras_.Rotulo.arg(linha - 1).arg(QString::number(perc, 'f', 2)));
        };
        // each used cell read once: the blank-row check and the rules take the same text
        celulas.clear();
        bool vazia = true;
        for (const TColunaPlanilha& c : usadas) {
            celulas << planilha.Celula(linha, c.Indice).trimmed();
            vazia = vazia && celulas.last().isEmpty();
        }
        if (vazia) { // a blank row of the used range is no record
            progresso();
            continue;
        }
        try {
            TLinhaImportacao l;
            l.Hoje = sessao_.Hoje();
            l.Reserva(largura);
            regras_.Fixas(l, codigoDaPlanilha ? 0 : novoCodigo(), empresa_);
            for (qsizetype i = 0; i < usadas.size(); ++i)
                regras_.Coluna(l, usadas[i].Cabecalho, celulas[i]);
            regras_.Padroes(l, empresa_);
            largura = l.Colunas.size();
            if (existe(l)) {
                if (!atualizar)
                    atualizar = respostas_.Pergunta(regras_.PerguntaAtualizar.arg(l.Barra),
                                                    TBotoesImportacao::SimNao) == TRespostaImportacao::Sim;
                if (*atualizar) {
                    try {
                        atualiza(l);
                        ++atualizadas_;
                    } catch (const data::EDatabaseError& e) {
                        respostas_.Mensagem(regras_.FalhaAtualizar.arg(l.Barra) + e.Message());
                    }
                    progresso();
                    continue;
                }
            }
            for (int tentativa = 0;; ++tentativa) {
                try {
                    insere(l);
                    break;
                } catch (const data::EDatabaseError& e) {
                    // a code another terminal took while the block is open is drawn again
                    const qsizetype k = l.Colunas.indexOf(QStringLiteral("CODIGO"));
                    if (codigoDaPlanilha || !e.IsKeyViolation() || k < 0 || tentativa >= 3) throw;
                    l.Valores[k] = novoCodigo();
                }
            }
            ++inseridas_;
        } catch (const EValorImportacao& e) {
            respostas_.Mensagem("Erro ao inserir linha " + QString::number(linha) + ": " + e.Mensagem);
        } catch (const data::EDatabaseError& e) {
            respostas_.Mensagem("Erro ao inserir linha " + QString::number(linha) + ": " + e.Message());
        }
        progresso();
    }
    fechaBloco();
    comandos_.Limpa();
    // a load of rows changes what the table's indexes select, and those of the search rows its
    // trigger writes beside each row (a table without them names none)
    if (inseridas_ + atualizadas_ > 0)
        data::AtualizaEstatisticasDepois(conexao_,
                                         {regras_.Tabela, regras_.Tabela + QStringLiteral("_TRIGRAMA")});
    respostas_.Mensagem(interrompida_
                            ? QStringLiteral("Importação interrompida: %1 linha(s) incluída(s) e %2 "
                                             "alterada(s) foram gravadas; as demais não foram importadas.")
                                  .arg(inseridas_)
                                  .arg(atualizadas_)
                            : regras_.Conclusao);
    return true;
}

bool TImportacaoPlanilha::existe(const TLinhaImportacao& l) {
    if (!regras_.Existe) return false;
    confereConexao();
    return regras_.Existe(comandos_, l, empresa_);
}

void TImportacaoPlanilha::insere(const TLinhaImportacao& l) {
    QStringList colunas;
    QVariantList valores;
    for (int i = 0; i < l.Colunas.size(); ++i) {
        if (!colunas_.contains(l.Colunas[i])) continue; // a default of a column this database lacks
        colunas << l.Colunas[i];
        valores << l.Valores[i];
    }
    confereConexao();
    regras_.Insere(comandos_, colunas, valores);
}

void TImportacaoPlanilha::atualiza(const TLinhaImportacao& l) {
    confereConexao();
    regras_.Atualiza(comandos_, l, empresa_);
}

} // namespace qelt::core
