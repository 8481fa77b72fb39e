#pragma once
#include "fiscal/sat/VizeSAT.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qelt::fiscal::sat::teste {

// The published answers of the SAT layouts, with {sessao} for the session received.
QString Resposta6000(const QByteArray& cfe);
QString Resposta7000(const QByteArray& cfeCanc);
QString Resposta10000();

// A component on the stand-in library: a script of answers, the calls the library
// received, the log lines, fixed session numbers from 1001 up, and files in a
// temporary folder.
class SatFalsoTeste : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Lines "EntryPoint<TAB>answer"; replaces the script.
    void Roteiro(const QStringList& linhas);
    // The calls the library received, each "EntryPoint|arg|...".
    QStringList Chamadas() const;
    QString Pasta(const QString& nome) const { return dir.filePath(nome); }
    QString Log() const { return log.join(QLatin1Char('\n')); }
    void Inicializar(const char* biblioteca = QELT_SAT_FALSO);

    QTemporaryDir dir;
    QStringList log;
    int proximaSessao = 1001;
    QByteArray codigo = "CodigoAtivacao123";
    QByteArray assinaturaAC = "AssinaturaDoAplicativoComercialSecreta";
    TVizeSAT sat; // last: its destructor still logs through the fields above

private:
    QString roteiro_;
    QString chamadas_;
    int versaoRoteiro_ = 0;
};

} // namespace qelt::fiscal::sat::teste
