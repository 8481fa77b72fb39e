#include "core/manutencao/ImportacaoPlanilha.h"

#include "platform/data/Query.h"
#include "platform/spreadsheet/Planilha.h"

#include <QSqlError>
#include <QSqlQuery>

namespace qelt::core {

namespace {

struct EFalhaLinha {
    QString Mensagem;
};

QString MensagemSqlImportacao(const QSqlQuery& q) {
    const QSqlError e = q.lastError();
    return e.databaseText().trimmed().isEmpty() ? e.text() : e.databaseText().trimmed();
}

} // namespace

TImportacaoPlanilha::TImportacaoPlanilha(TTipoImportacao tipo, data::TConnection& conexao, int empresa,
                                         TAliquotasEmpresa aliquotas, TRespostasImportacao respostas)
    : tipo_(tipo), conexao_(conexao), empresa_(empresa), aliquotas_(aliquotas),
      respostas_(std::move(respostas)) {
    regras_ = RegrasImportacao(tipo_, aliquotas_, [this](const QString& m) { return codigoCidade(m); });
}

QSqlQuery& TImportacaoPlanilha::comando(const QString& sql) {
    auto it = comandos_.find(sql);
    if (it == comandos_.end()) {
        auto q = std::make_shared<QSqlQuery>(conexao_.Database());
        if (!q->prepare(sql)) throw EFalhaLinha{MensagemSqlImportacao(*q)};
        it = comandos_.insert(sql, q);
    }
    return **it;
}

// Each row is one transaction: outside a guard the driver runs a prepared statement in a
// transaction of its own and commits it, so the statement stays prepared across rows (a
// statement prepared inside a guard would keep that transaction's handle after its commit).
void TImportacaoPlanilha::executa(QSqlQuery& q, const QVariantList& valores) {
    if (conexao_.InTransaction())
        throw EFalhaLinha{QStringLiteral("A importação precisa de uma conexão própria.")};
    for (int i = 0; i < valores.size(); ++i)
        q.bindValue(i, valores[i]);
    if (!q.exec()) throw EFalhaLinha{MensagemSqlImportacao(q)};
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

int TImportacaoPlanilha::maiorCodigo() {
    return data::ExecScalar(conexao_, "select coalesce(max(codigo), 0) from " + regras_.Tabela).toInt();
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
    QString filtro = regras_.ColunaEmpresa + " = :empresa";
    if (!regras_.FiltroApagar.isEmpty()) filtro += " and " + regras_.FiltroApagar;
    const int n = data::ExecScalar(conexao_, "select count(*) from " + regras_.Tabela + " where " + filtro,
                                   {{"empresa", empresa_}})
                      .toInt();
    if (n == 0) return true;
    const QString texto = QStringLiteral("Serão apagados %1 registros da tabela %2 desta empresa. Confirma?")
                              .arg(n)
                              .arg(regras_.Tabela);
    if (respostas_.Pergunta(texto, TBotoesImportacao::SimNao) != TRespostaImportacao::Sim) return false;
    data::ExecStatement(conexao_, "delete from " + regras_.Tabela + " where " + filtro,
                        {{"empresa", empresa_}});
    return true;
}

bool TImportacaoPlanilha::Executa(const QString& arquivo) {
    inseridas_ = atualizadas_ = 0;
    comandos_.clear();
    produtos_.reset();
    conexao_.Open();
    // The sheet first: a file that cannot be read changes nothing.
    const spreadsheet::TPlanilha planilha = spreadsheet::LePlanilha(arquivo);

    const int existentes = data::ExecScalar(conexao_, "select count(*) from " + regras_.Tabela).toInt();
    bool apagou = false;
    if (existentes > 0) {
        const TRespostaImportacao r = respostas_.Pergunta(regras_.Pergunta, TBotoesImportacao::SimNaoCancelar);
        if (r == TRespostaImportacao::Cancelar) return false;
        if (r == TRespostaImportacao::Sim) {
            if (!apagaExistentes()) return false;
            apagou = true;
        }
    }
    const bool codigoDaPlanilha = regras_.CodigoDaPlanilhaAoApagar && (apagou || existentes == 0);
    int proximo = codigoDaPlanilha ? 0 : maiorCodigo() + 1;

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
    for (int linha = 2; linha <= ultima; ++linha) {
        const int codigo = codigoDaPlanilha ? 0 : proximo++;
        const auto progresso = [&] {
            const double perc = total > 0 ? (linha - 1) * 100.0 / total : 100.0;
            respostas_.Progresso(linha - 1, total,
                                 regras_.Rotulo.arg(linha - 1).arg(QString::number(perc, 'f', 2)));
        };
        bool vazia = true;
        for (const TColunaPlanilha& c : usadas)
            vazia = vazia && planilha.Celula(linha, c.Indice).trimmed().isEmpty();
        if (vazia) { // a blank row of the used range is no record
            progresso();
            continue;
        }
        try {
            TLinhaImportacao l;
            regras_.Fixas(l, codigo, empresa_);
            for (const TColunaPlanilha& c : usadas)
                regras_.Coluna(l, c.Cabecalho, planilha.Celula(linha, c.Indice).trimmed());
            regras_.Padroes(l, empresa_);
            if (tipo_ == TTipoImportacao::Produtos && !l.Barra.isEmpty() && barraExiste(l.Barra)) {
                if (!atualizar)
                    atualizar =
                        respostas_.Pergunta("Produto com código de barras " + l.Barra +
                                                " já existe. Deseja atualizar o registro existente?\r\n"
                                                "Sim = Atualizar\r\nNão = Inserir como novo",
                                            TBotoesImportacao::SimNao) == TRespostaImportacao::Sim;
                if (*atualizar) {
                    try {
                        atualizaProduto(l);
                        ++atualizadas_;
                    } catch (const EFalhaLinha& e) {
                        respostas_.Mensagem("Erro ao atualizar produto com código de barras " + l.Barra +
                                            ": " + e.Mensagem);
                    }
                    progresso();
                    continue;
                }
            }
            insere(l);
            ++inseridas_;
        } catch (const EFalhaLinha& e) {
            respostas_.Mensagem("Erro ao inserir linha " + QString::number(linha) + ": " + e.Mensagem);
        } catch (const EValorImportacao& e) {
            respostas_.Mensagem("Erro ao inserir linha " + QString::number(linha) + ": " + e.Mensagem);
        } catch (const data::EDatabaseError& e) {
            respostas_.Mensagem("Erro ao inserir linha " + QString::number(linha) + ": " + e.Message());
        }
        progresso();
    }
    comandos_.clear();
    produtos_.reset();
    respostas_.Mensagem(regras_.Conclusao);
    return true;
}

bool TImportacaoPlanilha::barraExiste(const QString& barra) {
    QSqlQuery& q = comando("select count(*) from produto where codbarra = ? and empresa = ?");
    q.bindValue(0, MaiusculasImportacao(barra));
    q.bindValue(1, empresa_);
    if (!q.exec()) throw EFalhaLinha{MensagemSqlImportacao(q)};
    const bool existe = q.next() && q.value(0).toInt() > 0;
    q.finish();
    return existe;
}

void TImportacaoPlanilha::insere(const TLinhaImportacao& l) {
    QStringList colunas;
    QVariantList valores;
    for (int i = 0; i < l.Colunas.size(); ++i) {
        if (!colunas_.contains(l.Colunas[i])) continue; // a default of a column this database lacks
        colunas << l.Colunas[i];
        valores << l.Valores[i];
    }
    QStringList marcas;
    for (int i = 0; i < colunas.size(); ++i)
        marcas << QStringLiteral("?");
    executa(comando("insert into " + regras_.Tabela + " (" + colunas.join(',') + ") values (" +
                    marcas.join(',') + ')'),
            valores);
}

void TImportacaoPlanilha::atualizaProduto(const TLinhaImportacao& l) {
    TLinhaImportacao novos;
    novos.Escreve("PR_CUSTO", l.Custo.value_or(0));
    novos.Escreve("PR_VENDA", l.Venda.value_or(0));
    novos.Escreve("DESCRICAO", MaiusculasImportacao(l.Descricao));
    novos.Escreve("CSOSN", MaiusculasImportacao(l.Csosn));
    if (!l.Ncm.isEmpty()) novos.Escreve("NCM", l.Ncm);
    ImpostosDoCsosn(novos, l.Csosn, aliquotas_);
    novos.Escreve("MARGEM", MargemImportacao(l.Custo.value_or(0), l.Venda.value_or(0)));
    novos.Escreve("QTD_ATUAL", l.Quantidade.value_or(0));
    if (!produtos_) produtos_ = std::make_unique<registers::TAtualizaProdutoPorBarra>(conexao_);
    produtos_->Atualiza(novos.Colunas, novos.Valores, MaiusculasImportacao(l.Barra), empresa_);
}

} // namespace qelt::core
