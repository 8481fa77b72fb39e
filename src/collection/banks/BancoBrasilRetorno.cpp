// Banco do Brasil return files: CNAB 240 (segments T and U) and CNAB 400 (convênio of
// up to 6 digits, detail "1"; 7-digit convênio, detail "7").
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/Titulo.h"
#include "collection/banks/BancoBrasil.h"
#include "collection/banks/TextoCNAB.h"

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// The layout's nosso-número width while a file is read, 10 again afterwards (also when
// the reading stops half-way).
class TLeituraRetorno {
public:
    TLeituraRetorno(TVizeBancoClass& banco, bool* lendo240) : fBanco(banco), fLendo240(lendo240) {
        if (fLendo240) *fLendo240 = true;
    }
    ~TLeituraRetorno() {
        if (fLendo240) *fLendo240 = false;
        fBanco.SetTamanhoMaximoNossoNum(10);
    }

private:
    TVizeBancoClass& fBanco;
    bool* fLendo240;
};

QDate DataAAAA(const QString& linha, int pos) {
    return DataDDMMYYYY(Copy(linha, pos, 8));
}

void AdicionarMotivo(TVizeTitulo& titulo, const QString& codigo, const QString& descricao) {
    titulo.MotivoRejeicaoComando.append(codigo);
    titulo.DescricaoMotivoRejeicaoComando.append(descricao);
}

// "A1" to "A9" are the bank's alphanumeric motives, filed as 101 to 109.
int NumeroMotivo240(const QString& motivo) {
    if (motivo.size() == 2 && motivo[0] == u'A' && motivo[1] >= u'1' && motivo[1] <= u'9')
        return 100 + motivo[1].digitValue();
    return StrToIntDef(motivo, 0);
}

} // namespace

QString TVizeBancoBrasil::LerNossoNumeroRetorno240(const QString& Convenio, const QString&,
                                                   const QString& ALinha) {
    const qsizetype tamanho = Convenio.trimmed().size();
    if (tamanho == 6 && Copy(ALinha, 38, 20).trimmed().size() == 17) return Copy(ALinha, 38, 17);
    if (tamanho <= 4) return Copy(ALinha, 42, 7);
    if (tamanho <= 6) return Copy(ALinha, 44, 5);
    if (tamanho == 7) return Copy(ALinha, 45, 10);
    return Copy(ALinha, 38, 20);
}

void TVizeBancoBrasil::LerRetorno240(QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const QString header = ARetorno.value(0);
    if (StrToIntDef(Copy(header, 1, 3), -1) != fpNumero)
        throw qelt::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + fpNome);

    boleto.DataArquivo = DataAAAA(header, 144);
    boleto.NumeroArquivo = StrToIntDef(Copy(header, 158, 6), 0);
    const QString nome = Copy(header, 73, 30).trimmed();
    const bool pessoaFisica = Copy(header, 18, 1) == u"1";
    const QString documento =
        pessoaFisica ? OnlyNumber(Copy(header, 22, 11)) : OnlyNumber(Copy(header, 19, 14));
    QString convenio = Copy(header, 33, 9).trimmed();
    while (convenio.startsWith(u'0'))
        convenio.remove(0, 1);

    ValidarDadosRetorno(QString(), QString(), documento);
    if (boleto.LeCedenteRetorno) {
        cedente.SetTipoInscricao(pessoaFisica ? pFisica : pJuridica);
        cedente.Nome = nome;
        cedente.SetCNPJCPF(documento);
        cedente.Convenio = convenio;
        cedente.SetAgencia(Copy(header, 53, 5).trimmed());
        cedente.AgenciaDigito = Copy(header, 58, 1).trimmed();
        cedente.SetConta(Copy(header, 59, 12).trimmed());
        cedente.ContaDigito = Copy(header, 71, 1).trimmed();
    }

    TLeituraRetorno leitura(*this, &fLendoRetorno240);
    boleto.ListadeBoletos().Clear();
    fpTamanhoMaximoNossoNum = 20;
    TVizeTitulo* titulo = nullptr;
    for (int i = 1; i <= ARetorno.size() - 2; ++i) {
        const QString& linha = ARetorno[i];
        if (Copy(linha, 8, 1) != u"3") continue;
        const QString segmento = Copy(linha, 14, 1);
        if (segmento == u"T") {
            titulo = boleto.CriarTituloNaLista();
            TVizeTitulo& t = *titulo;
            t.SeuNumero = Copy(linha, 106, 25);
            t.NumeroDocumento = Copy(linha, 59, 15);
            t.SetCarteira(Copy(linha, 58, 1));
            if (Copy(linha, 74, 8) != u"00000000") t.SetVencimento(DataAAAA(linha, 74));
            t.SetValorDocumento(ValorCentavos(Copy(linha, 82, 15)));
            t.SetNossoNumero(LerNossoNumeroRetorno240(cedente.Convenio, t.Carteira(), linha));
            t.ValorDespesaCobranca = ValorCentavos(Copy(linha, 199, 15));
            t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(StrToIntDef(Copy(linha, 16, 2), 0));
            for (int pos = 214; pos <= 222; pos += 2) {
                const QString motivo = Copy(linha, pos, 2);
                if (motivo.trimmed().isEmpty()) continue;
                AdicionarMotivo(
                    t, motivo,
                    CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, NumeroMotivo240(motivo)));
            }
        } else if (segmento == u"U" && titulo) {
            TVizeTitulo& t = *titulo;
            t.CodigoLiquidacao = Copy(linha, 16, 2);
            t.ValorMoraJuros = ValorCentavos(Copy(linha, 18, 15));
            t.ValorDesconto = ValorCentavos(Copy(linha, 33, 15));
            t.ValorAbatimento = ValorCentavos(Copy(linha, 48, 15));
            t.ValorIOF = ValorCentavos(Copy(linha, 63, 15));
            t.ValorPago = ValorCentavos(Copy(linha, 78, 15));
            t.ValorRecebido = ValorCentavos(Copy(linha, 93, 15));
            t.ValorOutrasDespesas = ValorCentavos(Copy(linha, 108, 15));
            t.ValorOutrosCreditos = ValorCentavos(Copy(linha, 123, 15));
            if (Copy(linha, 138, 8) != u"00000000") t.DataOcorrencia = DataAAAA(linha, 138);
            if (Copy(linha, 146, 8) != u"00000000") t.DataCredito = DataAAAA(linha, 146);
        }
    }
}

void TVizeBancoBrasil::LerRetorno400(QStringList& ARetorno) {
    const QString header = ARetorno.value(0);
    TVizeCedente& cedente = Cedente();
    if (VIZeBoleto().LeCedenteRetorno) {
        const QString convenio6 = Copy(header, 41, 6).trimmed();
        cedente.Convenio = StrToInt64Def(convenio6, 0) != 0 ? convenio6 : Copy(header, 150, 7);
    }
    if (cedente.Convenio.trimmed().size() < 7)
        LerRetorno400Convenio6(ARetorno);
    else
        LerRetorno400Convenio7(ARetorno);
}

void TVizeBancoBrasil::LerRetorno400Convenio6(QStringList& ARetorno) {
    LerRetorno400Convenio(ARetorno, false);
}

void TVizeBancoBrasil::LerRetorno400Convenio7(QStringList& ARetorno) {
    LerRetorno400Convenio(ARetorno, true);
}

void TVizeBancoBrasil::LerRetorno400Convenio(QStringList& ARetorno, bool convenio7) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    TLeituraRetorno leitura(*this, nullptr);
    fpTamanhoMaximoNossoNum = convenio7 ? 20 : 11;

    const QString header = ARetorno.value(0);
    if (StrToIntDef(Copy(header, 77, 3), -1) != fpNumero)
        throw qelt::Exception(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + fpNome);

    const QString nome = Copy(header, 47, 30).trimmed();
    const QString agencia = Copy(header, 27, 4).trimmed();
    const QString conta = Copy(header, 32, 8).trimmed();
    const QString agenciaDigito = Copy(header, 31, 1);
    const QString contaDigito = Copy(header, 40, 1);
    const QString convenio = convenio7 ? Copy(header, 150, 7) : Copy(header, 41, 6);
    boleto.NumeroArquivo = StrToIntDef(Copy(header, 101, 7), 0);
    boleto.DataArquivo = DataDDMMYY(Copy(header, 95, 6));

    ValidarDadosRetorno(agencia, conta);
    if (boleto.LeCedenteRetorno) {
        cedente.Nome = nome;
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = agenciaDigito;
        cedente.SetConta(conta);
        cedente.ContaDigito = contaDigito;
        cedente.CodigoCedente = convenio;
        cedente.Convenio = convenio;
    }

    boleto.ListadeBoletos().Clear();
    for (int i = 1; i <= ARetorno.size() - 2; ++i) {
        const QString& linha = ARetorno[i];
        const bool tipo7 = linha.startsWith(u'7');
        if (!linha.startsWith(u'1') && !(convenio7 && tipo7)) continue;
        TVizeTitulo& t = *boleto.CriarTituloNaLista();
        t.SeuNumero = Copy(linha, convenio7 ? 39 : 38, 25);
        t.NumeroDocumento = Copy(linha, 117, 10);
        const int codigo = StrToIntDef(Copy(linha, 109, 2), 0);
        t.OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codigo);
        if ((codigo >= 5 && codigo <= 8) || codigo == 15 || codigo == 46) {
            t.CodigoLiquidacao = convenio7 ? Copy(linha, 109, 2) : QString::number(codigo);
            t.CodigoLiquidacaoDescricao = TipoOcorrenciaToDescricao(t.OcorrenciaOriginal.Tipo);
        }
        if (convenio7) {
            if ((codigo >= 2 && codigo <= 10) || codigo == 85 || codigo == 86) {
                const QString motivo = Copy(linha, 87, 2);
                AdicionarMotivo(
                    t, motivo,
                    CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, StrToIntDef(motivo, 0)));
            }
        } else if ((codigo >= 2 && codigo <= 10) || codigo >= 85) {
            const QString motivo = Copy(linha, 81, 2);
            AdicionarMotivo(t, motivo,
                            CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal.Tipo, InteiroEstrito(motivo)));
        }
        t.DataOcorrencia = DataDDMMYY(Copy(linha, 111, 6));
        t.SetVencimento(DataDDMMYY(Copy(linha, 147, 6)));
        t.SetValorDocumento(ValorCentavos(Copy(linha, 153, 13)));
        t.ValorIOF = ValorCentavos(Copy(linha, 215, 13));
        t.ValorAbatimento = ValorCentavos(Copy(linha, 228, 13));
        t.ValorDesconto = ValorCentavos(Copy(linha, 241, 13));
        t.ValorRecebido = ValorCentavos(Copy(linha, 254, 13));
        t.ValorMoraJuros = ValorCentavos(Copy(linha, 267, 13));
        t.ValorOutrosCreditos = ValorCentavos(Copy(linha, 280, 13));
        t.SetCarteira(Copy(linha, 107, 2));
        if (convenio7 && tipo7) {
            const QString carac = Copy(linha, 81, 1);
            t.CaracTitulo = carac == u"2"   ? tcVinculada
                            : carac == u"4" ? tcDescontada
                            : carac == u"7" ? tcDiretaEspecial
                            : carac == u"8" ? tcVendor
                                            : tcSimples;
        }
        if (convenio7) {
            t.SetNossoNumero(Copy(linha, 71, 10));
        } else {
            const int maximo = CalcularTamMaximoNossoNumero(t.Carteira());
            t.SetNossoNumero(maximo == 11  ? Copy(linha, 63, 11)
                             : maximo == 7 ? Copy(linha, 67, 7)
                                           : Copy(linha, 69, 5));
        }
        t.ValorDespesaCobranca = ValorCentavos(Copy(linha, 182, 7));
        t.ValorOutrasDespesas = ValorCentavos(Copy(linha, 189, 13));
        if (StrToInt64Def(Copy(linha, 176, 6), 0) != 0) t.DataCredito = DataDDMMYY(Copy(linha, 176, 6));
    }
}

} // namespace qelt::collection
