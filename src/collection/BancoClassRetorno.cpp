// Generic CNAB 240 and 400 return readers of the bank layout base.
#include "collection/Banco.h"
#include "collection/BancoClass.h"
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/Cedente.h"
#include "collection/Titulo.h"

#include <algorithm>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

// A six-digit "ddmmyy" date field, only when it holds a number above zero.
void LerDataDDMMYY(const QString& campo, QDate& destino) {
    if (StrToInt64Def(campo, 0) > 0) destino = DataDDMMYY(campo);
}

QDate DataComBarras(const QString& ddmmyyyy) {
    return DataDDMMYYYY(QString(ddmmyyyy).remove(u'/'));
}

void AdicionarMotivo(TVizeTitulo* titulo, const QString& codigo, const QString& descricao) {
    titulo->MotivoRejeicaoComando.append(codigo);
    titulo->DescricaoMotivoRejeicaoComando.append(descricao);
}

} // namespace

QString TVizeBancoClass::DefineNossoNumeroRetorno(const QString& Retorno) {
    const int tamanho =
        VIZeBoleto().LerNossoNumeroCompleto ? fpTamanhoMaximoNossoNum : TamanhoNossoNumeroRetorno();
    return Copy(Retorno, DefinePosicaoNossoNumeroRetorno(), tamanho);
}

int TVizeBancoClass::TamanhoContaRetorno() {
    return fpAOwner->TamanhoConta();
}
int TVizeBancoClass::TamanhoAgenciaRetorno() {
    return fpAOwner->TamanhoAgencia();
}
int TVizeBancoClass::DefinePosicaoNossoNumeroRetorno() {
    return VIZeBoleto().LayoutRemessa == c240 ? 46 : 71;
}
int TVizeBancoClass::TamanhoNossoNumeroRetorno() {
    return fpTamanhoMaximoNossoNum;
}
int TVizeBancoClass::PosicaoCarteiraRetorno() {
    return VIZeBoleto().LayoutRemessa == c240 ? 39 : 22;
}

QString TVizeBancoClass::DataOcorrenciaRetorno240(const QString& ALinha) {
    return Copy(ALinha, 138, 2) + u'/' + Copy(ALinha, 140, 2) + u'/' + Copy(ALinha, 142, 4);
}

QString TVizeBancoClass::SeuNumeroRetorno240(const QString& ALinha) {
    return Copy(ALinha, 106, 25);
}
QString TVizeBancoClass::DefinerCnpjCPFRetorno240(const QString& ALinha) {
    return OnlyNumber(Copy(ALinha, 19, 14));
}
QString TVizeBancoClass::NumeroDocumentoRetorno240(const QString& ALinha) {
    return Copy(ALinha, 59, fpTamanhoNumeroDocumento);
}

void TVizeBancoClass::DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) {
    for (int pos = 214; pos <= 222; pos += 2) {
        const QString codigo = Copy(ALinha, pos, 2);
        if (codigo.trimmed().isEmpty() || codigo.trimmed() == u"00") continue;
        AdicionarMotivo(
            ATitulo, codigo,
            CodMotivoRejeicaoToDescricao(ATitulo->OcorrenciaOriginal.Tipo, StrToIntDef(codigo, 0)));
    }
}

void TVizeBancoClass::DefineCanalLiquidacaoRetorno240(const QString&, TVizeTitulo*) {}

void TVizeBancoClass::LerRetorno400Transacao4(TVizeTitulo*, const QString&) {}

bool TVizeBancoClass::ValidarDadosRetorno(const QString& AAgencia, const QString& AContaCedente,
                                          const QString& ACNPJCPF, bool AValidaCodCedente) {
    if (VIZeBoleto().LeCedenteRetorno) return true;
    const TVizeCedente& cedente = Cedente();
    if (!ACNPJCPF.isEmpty() && ACNPJCPF != OnlyNumber(cedente.CNPJCPF()))
        throw EVizeBoleto(
            QStringLiteral("CNPJ\\CPF: %1 do arquivo não corresponde aos dados do Cedente!").arg(ACNPJCPF));
    if (!AContaCedente.isEmpty()) {
        const bool agenciaIgual =
            StrToInt64Def(AAgencia, 0) == StrToInt64Def(OnlyNumber(cedente.Agencia()), 0);
        bool contaIgual;
        if (AValidaCodCedente) {
            contaIgual =
                StrToInt64Def(AContaCedente, 0) == StrToInt64Def(OnlyNumber(cedente.CodigoCedente), 0);
        } else {
            contaIgual = AContaCedente == OnlyNumber(cedente.Conta()).right(AContaCedente.size());
        }
        if (!agenciaIgual || !contaIgual)
            throw EVizeBoleto(
                QStringLiteral("Agencia: %1 \\ Conta: %2 do arquivo não correspondem aos dados do "
                               "Cedente!")
                    .arg(AAgencia, AContaCedente));
    }
    return true;
}

void TVizeBancoClass::LerRetorno400(QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const QString header = ARetorno.value(0);
    if (StrToIntDef(Copy(header, 77, 3), -1) != fpNumero)
        throw EVizeBoleto(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + fpNome);

    const QString codigoEmpresa = Copy(header, 27, 20).trimmed();
    const QString nomeCedente = Copy(header, 47, 30).trimmed();
    boleto.NumeroArquivo = StrToIntDef(Copy(header, 109, 5), 0);
    LerDataDDMMYY(Copy(header, 95, 6), boleto.DataArquivo);
    LerDataDDMMYY(Copy(header, 380, 6), boleto.DataCreditoLanc);

    const QString detalhe = ARetorno.value(1);
    const QString agencia = Copy(detalhe, 26, TamanhoAgenciaRetorno()).trimmed();
    const QString conta = Copy(detalhe, 30, TamanhoContaRetorno()).trimmed();
    const QString digitoConta = Copy(detalhe, 30 + TamanhoContaRetorno(), 1);
    // Kind 01 is a CPF, 02 a CNPJ; 11 is taken as a CPF as well.
    const int tipoInscricao = StrToIntDef(Copy(detalhe, 2, 2), 0);
    const bool cpf = tipoInscricao == 1 || tipoInscricao == 11;
    const QString documento = cpf ? Copy(detalhe, 7, 11) : Copy(detalhe, 4, 14);

    ValidarDadosRetorno(agencia, conta);
    if (!boleto.LeCedenteRetorno && codigoEmpresa != CampoN(cedente.CodigoCedente, 20))
        throw EVizeBoleto(u"Código da Empresa do arquivo inválido"_s);

    cedente.SetTipoInscricao(cpf ? pFisica : pJuridica);
    if (boleto.LeCedenteRetorno) {
        try {
            cedente.SetCNPJCPF(documento);
        } catch (const EVizeBoleto&) {
            // a document the beneficiary refuses is not taken
        }
        cedente.CodigoCedente = codigoEmpresa;
        cedente.Nome = nomeCedente;
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = u"0"_s;
        cedente.SetConta(conta);
        cedente.ContaDigito = digitoConta;
    }

    boleto.ListadeBoletos().Clear();
    TVizeTitulo* titulo = nullptr;
    for (int i = 1; i <= ARetorno.size() - 2; ++i) {
        const QString& linha = ARetorno[i];
        if (linha.startsWith(u'4')) {
            LerRetorno400Transacao4(titulo, linha);
            continue;
        }
        if (!linha.startsWith(u'1')) continue;
        titulo = boleto.CriarTituloNaLista();
        titulo->SeuNumero = Copy(linha, 38, 25);
        titulo->NumeroDocumento = Copy(linha, 117, 10);
        const int codOcorrencia = StrToIntDef(Copy(linha, 109, 2), 0);
        titulo->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(codOcorrencia);
        const TVizeTipoOcorrencia tipo = titulo->OcorrenciaOriginal.Tipo;

        if (codOcorrencia == 19) {
            const QString motivo = Copy(linha, 295, 1);
            AdicionarMotivo(titulo, motivo, motivo == u"A" ? u"A - Aceito"_s : u"D - Desprezado"_s);
        } else {
            static const int kSempreComMotivo[] = {2, 6, 9, 10, 12, 13, 14, 15, 17, 33};
            for (int k = 0; k < 5; ++k) {
                QString motivo = Copy(linha, 319 + 2 * k, 2);
                if (motivo.trimmed().isEmpty()) motivo = u"00"_s;
                bool numerico = false;
                const int valor = motivo.trimmed().toInt(&numerico);
                const bool zero = numerico && valor == 0;
                const QString descricao = numerico ? CodMotivoRejeicaoToDescricao(tipo, valor)
                                                   : CodMotivoRejeicaoToDescricao(tipo, motivo);
                if (k == 0) {
                    const bool sempre = std::find(std::begin(kSempreComMotivo), std::end(kSempreComMotivo),
                                                  codOcorrencia) != std::end(kSempreComMotivo);
                    if (sempre || !zero)
                        AdicionarMotivo(titulo, motivo, descricao);
                    else
                        AdicionarMotivo(titulo, u"00"_s, u"Sem Motivo"_s);
                } else if (!zero) {
                    AdicionarMotivo(titulo, motivo, descricao);
                }
            }
        }

        LerDataDDMMYY(Copy(linha, 111, 6), titulo->DataOcorrencia);
        if (StrToInt64Def(Copy(linha, 147, 6), 0) > 0) titulo->SetVencimento(DataDDMMYY(Copy(linha, 147, 6)));
        titulo->SetValorDocumento(ValorCentavos(Copy(linha, 153, 13)));
        titulo->ValorIOF = ValorCentavos(Copy(linha, 215, 13));
        titulo->ValorAbatimento = ValorCentavos(Copy(linha, 228, 13));
        titulo->ValorDesconto = ValorCentavos(Copy(linha, 241, 13));
        titulo->ValorMoraJuros = ValorCentavos(Copy(linha, 267, 13));
        titulo->ValorOutrosCreditos = ValorCentavos(Copy(linha, 280, 13));
        titulo->ValorRecebido = ValorCentavos(Copy(linha, 254, 13));
        titulo->ValorPago = ValorCentavos(Copy(linha, 254, 13));
        titulo->ValorDespesaCobranca = ValorCentavos(Copy(linha, 176, 13));
        titulo->ValorOutrasDespesas = ValorCentavos(Copy(linha, 189, 13));
        titulo->SetNossoNumero(DefineNossoNumeroRetorno(linha));
        titulo->SetCarteira(Copy(linha, PosicaoCarteiraRetorno(), 3));
        titulo->Liquidacao.Banco = StrToIntDef(Copy(linha, 166, 3), -1);
        titulo->Liquidacao.Agencia = Copy(linha, 169, 4);
        titulo->Liquidacao.Origem.clear();
        LerDataDDMMYY(Copy(linha, 296, 6), titulo->DataCredito);
    }
}

void TVizeBancoClass::LerRetorno240(QStringList& ARetorno) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const QString header = ARetorno.value(0);
    if (StrToIntDef(Copy(header, 1, 3), -1) != fpNumero)
        throw EVizeBoleto(boleto.NomeArqRetorno + u"não é um arquivo de retorno do "_s + fpNome);

    boleto.DataArquivo = DataDDMMYYYY(Copy(header, 144, 8));
    boleto.NumeroArquivo = StrToIntDef(Copy(header, 158, 6), 0);
    const QString nomeCedente = Copy(header, 73, 30).trimmed();
    const QString documento = DefinerCnpjCPFRetorno240(header);
    const QString convenio = Copy(header, 33, 20).trimmed();

    ValidarDadosRetorno(QString(), QString(), documento);
    if (boleto.LeCedenteRetorno) {
        // The kind first, so that the document is checked as what it is.
        cedente.SetTipoInscricao(Copy(header, 18, 1) == u"1" ? pFisica : pJuridica);
        cedente.Nome = nomeCedente;
        cedente.SetCNPJCPF(documento);
        cedente.Convenio = convenio;
        cedente.SetAgencia(Copy(header, 53, 5).trimmed());
        cedente.AgenciaDigito = Copy(header, 58, 1).trimmed();
        if (!CodigoBeneficiarioHeader240().trimmed().isEmpty()) {
            cedente.CodigoCedente = Copy(header, 59, 14).trimmed();
        } else {
            cedente.SetConta(Copy(header, 59, 12).trimmed());
            cedente.ContaDigito = Copy(header, 71, 1).trimmed();
        }
    }

    boleto.ListadeBoletos().Clear();
    TVizeTitulo* titulo = nullptr;
    for (int i = 1; i <= ARetorno.size() - 2; ++i) {
        const QString& linha = ARetorno[i];
        if (Copy(linha, 8, 1) != u"3") continue;
        if (Copy(linha, 14, 1) == u"T") {
            titulo = boleto.CriarTituloNaLista();
            titulo->SeuNumero = SeuNumeroRetorno240(linha);
            titulo->NumeroDocumento = NumeroDocumentoRetorno240(linha);
            titulo->SetCarteira(Copy(linha, PosicaoCarteiraRetorno(), fpTamanhoCarteira));
            const QString carac = Copy(linha, 58, 1);
            bool ok = false;
            const int codigoCarac = carac.toInt(&ok);
            if (!ok) throw EVizeBoleto(QStringLiteral("'%1' não é um número inteiro válido").arg(carac));
            static const TVizeCaracTitulo kCarac[] = {tcSimples, tcVinculada, tcCaucionada, tcDescontada,
                                                      tcVendor};
            if (codigoCarac >= 1 && codigoCarac <= 5) titulo->CaracTitulo = kCarac[codigoCarac - 1];
            if (Copy(linha, 74, 8) != u"00000000") titulo->SetVencimento(DataDDMMYYYY(Copy(linha, 74, 8)));
            titulo->SetValorDocumento(ValorCentavos(Copy(linha, 82, 15)));
            titulo->SetNossoNumero(DefineNossoNumeroRetorno(linha));
            titulo->ValorDespesaCobranca = ValorCentavos(Copy(linha, 199, 15));
            titulo->OcorrenciaOriginal.Tipo = CodOcorrenciaToTipo(StrToIntDef(Copy(linha, 16, 2), 0));
            DefineRejeicaoComplementoRetorno(linha, titulo);
        } else if (titulo) {
            titulo->ValorMoraJuros = ValorCentavos(Copy(linha, 18, 15));
            titulo->ValorDesconto = ValorCentavos(Copy(linha, 33, 15));
            titulo->ValorAbatimento = ValorCentavos(Copy(linha, 48, 15));
            titulo->ValorIOF = ValorCentavos(Copy(linha, 63, 15));
            titulo->ValorRecebido = ValorCentavos(Copy(linha, 78, 15));
            titulo->ValorOutrasDespesas = ValorCentavos(Copy(linha, 108, 15));
            titulo->ValorOutrosCreditos = ValorCentavos(Copy(linha, 123, 15));
            const QString dataOcorrencia = DataOcorrenciaRetorno240(linha);
            if (dataOcorrencia != u"00/00/0000") titulo->DataOcorrencia = DataComBarras(dataOcorrencia);
            if (Copy(linha, 146, 8) != u"00000000") titulo->DataCredito = DataDDMMYYYY(Copy(linha, 146, 8));
            DefineCanalLiquidacaoRetorno240(linha, titulo);
        }
    }
}

} // namespace qelt::collection
