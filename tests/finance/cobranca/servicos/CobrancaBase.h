/*
 * Builds the database and folders that collection tests share, and offers short helpers to add
 * rows and read single values. SetUp runs first and leaves the data module dtm ready, with
 * session, program folder and settings for company 1. A derived fixture that overrides SetUp calls
 * this one before it adds receivables, since those name the customers created here.
 */
#pragma once
// A company with Banco do Brasil collection settings (the beneficiary of the CNAB test
// files: CNPJ 11.222.333/0001-81, agency 1234-5, account 67890-1, convênio 7654321) on a
// temporary database, its folders in a temporary program folder, and boleto receivables.
#include "core/servicos/ServicoFixture.h"
#include "finance/cobranca/DtmCBR.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>

class CobrancaBase : public ServicoFixture {
protected:
    void SetUp() override {
        ServicoFixture::SetUp();
        // Inserted ahead of the company because the company row refers to it as ID_PLANO_BOLETO
        // 30.
        Exec("INSERT INTO PLANO (DC, CODIGO, DESCRICAO) VALUES ('C', 30, 'RECEBIMENTO DE BOLETOS')");
        Exec("INSERT INTO EMPRESA (CODIGO, RAZAO, CNPJ, ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, "
             "ID_PLANO_BOLETO, ID_CAIXA_GERAL) VALUES (1, 'COMERCIO DE PECAS RIBEIRA LTDA', "
             "'11222333000181', 'RUA A', '10', 'CENTRO', 'SAO PAULO', 'SP', '01001000', 30, 7)");
        // A second company without settings; a test that needs them calls Config for it.
        Exec("INSERT INTO EMPRESA (CODIGO, RAZAO, CNPJ) VALUES (2, 'FILIAL', '11222333000262')");
        QDir(pasta.path()).mkpath("Boleto/Remessa");
        QDir(pasta.path()).mkpath("Boleto/Retorno");
        Config(1, "CNAB 240");
        dtm.Sessao = sessao;
        dtm.PastaPrograma = pasta.path();
        Pessoa(1, "JOSE DA SILVA", "529.982.247-25");
        Pessoa(2, "OFICINA MODELO LTDA", "11.444.777/0001-61");
    }
    // The company number is filled in first and the other three values in one call. That call
    // replaces all its markers in a single pass, so a percent sign in a folder path is not taken
    // for a marker.
    void Config(int empresa, const char* cnab) {
        Exec(QString(
                 "INSERT INTO CBR_CONFIG (ID_EMPRESA, TIPOCOBRANCA, CNAB, CODBANCO, DIRRECEBE, DIRENVIA, "
                 "AGENCIA, AGENCIAD, CONTA, CONTADIG, CODCEDENTE, CONVENIO, CARTEIRA, MODALIDADE, "
                 "ESPECIEDOC, INSTRUCAO1, INSTRUCAO2, LOCALPAGTO) VALUES (%1, 'cobBancoDoBrasil', '%2', 1, "
                 "'%3', '%4', 1234, '5', '67890', '1', '7654321', '7654321', '17', '019', 'DM', '5', "
                 "'123', 'PAGAVEL EM QUALQUER BANCO')")
                 .arg(empresa)
                 .arg(cnab, Pasta("Boleto/Retorno"), Pasta("Boleto/Remessa")));
    }
    void Pessoa(int codigo, const char* razao, const char* doc) {
        Exec(QString("INSERT INTO PESSOA (CODIGO, RAZAO, CNPJ, IE, ENDERECO, NUMERO, BAIRRO, CEP, UF, "
                     "MUNICIPIO) VALUES (%1, '%2', '%3', 'ISENTO', 'RUA DAS FLORES', '100', 'CENTRO', "
                     "'01310-100', 'SP', 'SAO PAULO')")
                 .arg(codigo)
                 .arg(razao, doc));
    }
    // An open boleto receivable of a company.
    void Receber(int codigo, int nboleto, const char* valor, int cliente = 1, int empresa = 1) {
        // The value goes in unquoted, so it must be written as an SQL number such as 150.00. It
        // fills both VALOR and VL_RESTANTE, meaning nothing has been paid yet. The markers are
        // numbered by argument, not by position, which is why %5 stands before %4.
        Exec(QString("INSERT INTO CRECEBER (CODIGO, FKEMPRESA, FKCLIENTE, DATA, DTVENCIMENTO, VALOR, "
                     "VL_RESTANTE, TIPO, SITUACAO, NBOLETO, REMESSA, HISTORICO) VALUES (%1, %5, %4, "
                     "'2025-03-10', '2025-04-15', %3, %3, 'B', 'A', %2, 'N', 'VENDA')")
                 .arg(codigo)
                 .arg(nboleto)
                 .arg(valor)
                 .arg(cliente)
                 .arg(empresa));
    }
    // An empty result means that the call raised nothing.
    QString Erro(const std::function<void()>& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
    // Keeps forward slashes; a caller comparing with a displayed path has to convert it.
    QString Pasta(const char* sub) const { return QDir(pasta.path()).filePath(QString::fromLatin1(sub)); }
    // Meant for queries that give one value; a NULL reads as empty text here and as 0 in Inteiro.
    QString Texto(const QString& sql) { return Sql(sql).toString(); }
    int Inteiro(const QString& sql) { return Sql(sql).toInt(); }

    // Declared before dtm, so the folder is removed only after the data module is gone.
    QTemporaryDir pasta;
    qelt::finance::cobranca::TdtmCBR dtm;
};
