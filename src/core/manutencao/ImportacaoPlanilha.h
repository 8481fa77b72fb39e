#pragma once
#include "core/Sessao.h"
#include "core/manutencao/RegrasImportacao.h"
#include "platform/data/ComandosPreparados.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

namespace qelt::core {

// The answers a question of the import can take, and the buttons it offers.
enum class TRespostaImportacao { Sim, Nao, Cancelar };
enum class TBotoesImportacao { SimNao, SimNaoCancelar };

// Where the import talks to the user: questions and messages wait for the answer, the
// progress does not. Tests answer them directly.
struct TRespostasImportacao {
    std::function<TRespostaImportacao(const QString& texto, TBotoesImportacao botoes)> Pergunta;
    std::function<void(const QString& texto)> Mensagem;
    std::function<void(int posicao, int maximo, const QString& rotulo)> Progresso;
    // Asked before each row: true stops the run there, keeping every row already done.
    std::function<bool()> Parar;
};

// One spreadsheet import: the sheet's first row names the columns, each further row is one
// row of the table, committed a block of rows at a time. A row that fails is reported and the
// run goes on; anything else raises and ends the run (the blocks already committed stay).
class TImportacaoPlanilha {
public:
    // The session's connection is the one the import runs on (a worker's own).
    TImportacaoPlanilha(TTipoImportacao tipo, const TSessao& sessao, TAliquotasEmpresa aliquotas,
                        TRespostasImportacao respostas);

    // False when the user cancelled at a question (nothing changed). Needs the import's
    // right (a supervisor's), then the rules the table's owner registered.
    bool Executa(const QString& arquivo);

    // Rows inserted and products updated by the last run, and whether Parar stopped it.
    int Inseridas() const { return inseridas_; }
    int Atualizadas() const { return atualizadas_; }
    bool Interrompida() const { return interrompida_; }

private:
    QStringList colunasTabela();
    int novoCodigo();
    int codigoCidade(const QString& municipio);
    bool apagaExistentes();
    void insere(const TLinhaImportacao& l);
    bool existe(const TLinhaImportacao& l);
    void atualiza(const TLinhaImportacao& l);
    void confereConexao() const;

    TTipoImportacao tipo_;
    TSessao sessao_;
    data::TConnection& conexao_;
    int empresa_;
    TAliquotasEmpresa aliquotas_;
    TRespostasImportacao respostas_;
    TRegrasImportacao regras_;
    QSet<QString> colunas_;
    QHash<QString, int> cidades_;
    bool cidadesLidas_ = false;
    int inseridas_ = 0, atualizadas_ = 0;
    bool interrompida_ = false;
    bool emBloco_ = false;               // a block of rows of this run is open on the connection
    data::TComandosPreparados comandos_; // prepared once per column list
};

} // namespace qelt::core
