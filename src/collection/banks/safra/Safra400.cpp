// CNAB 400 of Banco Safra and of Safra via Bradesco: one set of records, each layout
// with its own values, and the readers of both returns.
#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/Cedente.h"
#include "collection/DescricoesDados.h"
#include "collection/TextoCNAB.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"
#include "collection/banks/safra/BancoSafra.h"

#include <cmath>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

namespace {

QString Data6Safra(const QDate& data) {
    return DataCNAB(data, u"ddmmyy"_s);
}

QString InscricaoEmpresaSafra(const TVizeCedente& c) {
    return c.TipoInscricao() == pFisica ? u"01"_s : u"02"_s;
}

QString InscricaoPagadorSafra(const TVizeSacado& s) {
    return s.Pessoa == pFisica ? u"01"_s : s.Pessoa == pJuridica ? u"02"_s : u"03"_s;
}

// Safra's species codes; any other value goes as written, in two characters.
QString EspecieSafra400(const QString& especie, Qt::CaseSensitivity caixa, bool aparar) {
    const QString e = aparar ? especie.trimmed() : especie;
    for (const std::vector<const char*>& l : TextosDados::Linhas(u"safra", u"Especies400"))
        if (e.compare(QLatin1StringView(l[0]), caixa) == 0) return QString::fromLatin1(l[1]);
    return PadLeft(especie, 2, u' ');
}

// The kinds of discount without a code of the bank go as none.
QString TipoDescontoSafra400(TVizeTipoDesconto tipo) {
    return tipo == tdValorFixoAteDataInformada               ? u"1"_s
           : tipo == tdPercentualAteDataInformada            ? u"2"_s
           : tipo == tdValorAntecipacaoDiaCorrido            ? u"3"_s
           : tipo == tdPercentualSobreValorNominalDiaCorrido ? u"5"_s
                                                             : u"0"_s;
}

// Safra's company code: agency in five digits, account in eight and its digit.
QString CodigoEmpresaSafra(const TVizeCedente& c) {
    return PadLeft(c.Agencia().right(5), 5, u'0') + PadLeft(c.Conta(), 8, u'0') +
           PadLeft(c.ContaDigito, 1, u'0');
}

QDate DataRetornoSafra(const QString& linha, int pos) {
    return DataDDMMYY(CopyView(linha, pos, 6));
}

} // namespace

// --- both layouts ---

void TVizeSafra400::GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) {
    FQuantidadeTitulosRemessa400 = 0;
    FValorTotalRemessa400 = 0;
    FNumeroRemessa = NumeroRemessa;
    TRegistroCNAB r(DescricoesDados::Registro(u"safra", u"Header400"));
    r << CodigoEmpresa400() << Cedente().Nome << Data6Safra(AgoraBoleto().date()) << NumeroRemessa;
    ARemessa.append(MaiusculasAZ(r.Texto()));
}

void TVizeSafra400::AcrescentarDetalhe400(QStringList& ARemessa, const QString& ADetalhe, double AValor) {
    ARemessa.append(ADetalhe);
    FQuantidadeTitulosRemessa400 += 1;
    FValorTotalRemessa400 += AValor;
}

void TVizeSafra400::GerarRegistroTrailler400(QStringList& ARemessa) {
    TRegistroCNAB r(DescricoesDados::Registro(u"safra", u"Trailer400"));
    r << FQuantidadeTitulosRemessa400 << qint64(std::llround(FValorTotalRemessa400 * 100)) << FNumeroRemessa
      << qint64(ARemessa.size() + 1);
    ARemessa.append(MaiusculasAZ(r.Texto()));
}

QStringView TVizeSafra400::NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo*, const TLeitura400&) {
    return CopyView(ALinha, 63, 9);
}

// --- Banco Safra ---

QString TVizeBancoSafra::CodigoEmpresa400() const {
    return CodigoEmpresaSafra(Cedente());
}

void TVizeBancoSafra::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    const QString movimento = Movimento400(t.OcorrenciaOriginal.Tipo);
    const int instrucao3 = StrToIntDef(t.Instrucao3, 0);
    const bool multa = movimento == u"01" && t.PercentualMulta > 0 &&
                       (t.Instrucao1.startsWith(u"16"_s) || t.Instrucao2.startsWith(u"16"_s));
    const QString abatimentoOuMulta =
        multa ? Data6Safra(t.DataMulta) + CampoValor(t.PercentualMulta, 4) + u"000"_s
              : CampoValor(t.ValorAbatimento, 13);
    const QString diasBaixa = t.DataBaixa.isValid() && t.DataBaixa > t.Vencimento()
                                  ? CampoZ(t.Vencimento().daysTo(t.DataBaixa), 3)
                                  : u"000"_s;

    TRegistroCNAB d(DescricoesDados::Registro(u"safra", u"Detalhe400"));
    d << InscricaoEmpresaSafra(c) << OnlyNumber(c.CNPJCPF()) << CodigoEmpresaSafra(c) << t.SeuNumero
      << PadLeft(t.NossoNumero().right(9), 9, u'0')
      << (t.DataMoraJuros.isValid() ? Data6Safra(t.DataMoraJuros) : QString()) << CampoZCurto(instrucao3, 2)
      << t.Carteira() << movimento << t.NumeroDocumento << Data6Safra(t.Vencimento())
      << CampoValorCurto(t.ValorDocumento(), 13) << QString::number(fpNumero) << u"00000"_s
      << EspecieSafra400(t.EspecieDoc, Qt::CaseSensitive, true) << CodigoAceiteAN(ATitulo)
      << Data6Safra(t.DataDocumento) << CampoN(t.Instrucao1.trimmed(), 2)
      << (instrucao3 < 1 ? CampoN(t.Instrucao2.trimmed(), 2) : u"10"_s)
      << CampoValorCurto(t.ValorMoraJuros, 13)
      << (t.DataDesconto.isValid() ? Data6Safra(t.DataDesconto) : u"000000"_s)
      << CampoValorCurto(t.ValorDesconto, 13) << CampoValorCurto(t.ValorIOF, 13) << abatimentoOuMulta
      << InscricaoPagadorSafra(s) << OnlyNumber(s.CNPJCPF) << s.NomeSacado << s.Logradouro + u' ' + s.Numero
      << s.Bairro << OnlyNumber(s.CEP) << s.Cidade << s.UF << s.SacadoAvalista.NomeAvalista << diasBaixa
      << TipoDescontoSafra400(t.TipoDesconto) << FNumeroRemessa << qint64(aRemessa.size() + 1);
    AcrescentarDetalhe400(aRemessa, d.Texto(), t.ValorDocumento());
}

void TVizeBancoSafra::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const QString& header = ARetorno[0];
    const QString codigoEmpresa = Copy(header, 27, 14).trimmed();
    const QString nome = Copy(header, 47, 30).trimmed();
    boleto.DataArquivo = DataRetornoSafra(header, 95);
    boleto.NumeroArquivo = StrToIntDef(CopyView(header, 392, 3), 0);

    const QString detalhe = ARetorno.value(1);
    const QString agencia = Copy(detalhe, 18, 5).trimmed();
    const QString digitoAgencia = Copy(detalhe, 22, 1).trimmed();
    const QString conta = Copy(detalhe, 23, fpTamanhoConta).trimmed();
    const QString digitoConta = Copy(detalhe, 31, 1);
    const QString documento = Copy(detalhe, 4, 14);

    ValidarDadosRetorno(agencia, conta);
    // The bank returns what the remittance wrote there (agency and account), or the code it gave.
    if (!boleto.LeCedenteRetorno && codigoEmpresa != CodigoEmpresaSafra(cedente) &&
        codigoEmpresa != CampoN(cedente.CodigoCedente, 14))
        throw qelt::Exception(u"Código da Empresa do arquivo inválido"_s);
    cedente.SetTipoInscricao(StrToIntDef(CopyView(detalhe, 2, 2), 0) == 1 ? pFisica : pJuridica);
    if (boleto.LeCedenteRetorno) {
        try {
            cedente.SetCNPJCPF(documento);
        } catch (const qelt::Exception&) {
            // a document the beneficiary refuses is not taken
        }
        cedente.CodigoCedente = codigoEmpresa;
        cedente.Nome = nome;
        cedente.SetAgencia(agencia);
        cedente.AgenciaDigito = digitoAgencia;
        cedente.SetConta(conta);
        cedente.ContaDigito = digitoConta;
    }
}

void TVizeBancoSafra::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo, const TLeitura400&) {
    ATitulo->EspecieDoc = Copy(ALinha, 174, 2);
    if (StrToIntDef(CopyView(ALinha, 109, 2), 0) != 3) return;
    const QString motivo = Copy(ALinha, 105, 3);
    ATitulo->MotivoRejeicaoComando.append(motivo);
    ATitulo->DescricaoMotivoRejeicaoComando.append(
        CodMotivoRejeicaoToDescricao(toRetornoRegistroRecusado, StrToIntDef(motivo, 0)));
}

// --- Safra via Bradesco ---

QString TVizeBancoSafraBradesco::CodigoEmpresa400() const {
    return Cedente().CodigoCedente;
}

void TVizeBancoSafraBradesco::GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) {
    TVizeTitulo& t = *ATitulo;
    const TVizeCedente& c = Cedente();
    const TVizeSacado& s = t.Sacado;
    QString diasProtesto = u"00"_s;
    if (t.Instrucao2.compare(u"10"_s, Qt::CaseInsensitive) == 0 && t.DataProtesto().isValid() &&
        t.DataProtesto() > t.Vencimento())
        diasProtesto = CampoZ(t.Vencimento().daysTo(t.DataProtesto()), 2);
    // Simple and linked collection have the bank's codes; the others keep the base's.
    const QString caracteristica = CodigoCaracteristicaTitulo(ATitulo);

    TRegistroCNAB d(DescricoesDados::Registro(u"safra", u"Detalhe400"));
    d << InscricaoEmpresaSafra(c) << OnlyNumber(c.CNPJCPF()) << c.CodigoCedente << QString()
      << t.NossoNumero() << QString() << diasProtesto << caracteristica
      << Movimento400(t.OcorrenciaOriginal.Tipo) << t.SeuNumero << Data6Safra(t.Vencimento())
      << CampoValorCurto(t.ValorDocumento(), 13) << u"237"_s << c.Agencia() + c.AgenciaDigito
      << EspecieSafra400(t.EspecieDoc, Qt::CaseInsensitive, false) << CodigoAceiteAN(ATitulo)
      << Data6Safra(t.DataDocumento) << CampoN(t.Instrucao1, 2) << CampoN(t.Instrucao2, 2)
      << CampoValorCurto(t.ValorMoraJuros, 13)
      << (t.DataDesconto.isValid() ? Data6Safra(t.DataDesconto) : u"000000"_s)
      << CampoValorCurto(t.ValorDesconto, 13) << qint64(0)
      << (t.DataMulta.isValid() ? Data6Safra(t.DataMulta) : u"000000"_s) + CampoValor(t.PercentualMulta, 4) +
             u"000"_s
      << InscricaoPagadorSafra(s) << OnlyNumber(s.CNPJCPF) << s.NomeSacado << s.Logradouro + u' ' + s.Numero
      << s.Bairro << PadRight(OnlyNumber(s.CEP), 8, u'0') << s.Cidade << s.UF << s.SacadoAvalista.NomeAvalista
      << QString() << QString() << FNumeroRemessa << qint64(aRemessa.size() + 1);
    AcrescentarDetalhe400(aRemessa, MaiusculasAZ(d.Texto()), t.ValorDocumento());
}

void TVizeBancoSafraBradesco::LerRetorno400(QStringList& ARetorno) {
    if (ARetorno.isEmpty() || StrToIntDef(CopyView(ARetorno[0], 77, 3), -1) != fpNumeroCorrespondente)
        throw qelt::Exception(VIZeBoleto().NomeArqRetorno + u" não é um arquivo de retorno do "_s + fpNome);
    LerRetorno400Com(ARetorno, fpLeitura400);
}

void TVizeBancoSafraBradesco::LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400&) {
    TVizeBoleto& boleto = VIZeBoleto();
    TVizeCedente& cedente = Cedente();
    const QString& header = ARetorno[0];
    const QString codigoEmpresa = Copy(header, 27, 14).trimmed();
    const QString nome = Copy(header, 47, 30).trimmed();
    const QString agencia = Copy(header, 27, fpTamanhoAgencia).trimmed();
    const QString conta = Copy(header, 32, fpTamanhoConta).trimmed();
    const QString digitoConta = Copy(header, 40, 1).trimmed();
    boleto.NumeroArquivo = StrToIntDef(CopyView(header, 392, 3), 0);
    boleto.DataArquivo = DataRetornoSafra(header, 95);

    const QString detalhe = ARetorno.value(1);
    const bool cpf = StrToIntDef(CopyView(detalhe, 2, 2), 0) == 1;
    const QString documento = cpf ? Copy(detalhe, 7, 11) : Copy(detalhe, 4, 14);

    ValidarDadosRetorno(agencia, conta);
    if (!boleto.LeCedenteRetorno && codigoEmpresa != CampoN(cedente.CodigoCedente, 14))
        throw qelt::Exception(u"Código da Empresa do arquivo inválido."_s);
    cedente.SetTipoInscricao(cpf ? pFisica : pJuridica);
    if (boleto.LeCedenteRetorno) {
        cedente.SetCNPJCPF(documento);
        cedente.CodigoCedente = codigoEmpresa;
        cedente.Nome = nome;
        cedente.SetAgencia(agencia);
        cedente.SetConta(conta);
        cedente.ContaDigito = digitoConta;
    }
}

void TVizeBancoSafraBradesco::LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                                   const TLeitura400&) {
    const QString motivo = Copy(ALinha, 105, 3);
    const int numero = StrToIntDef(motivo, 0);
    if (numero <= 0) return;
    ATitulo->MotivoRejeicaoComando.append(motivo);
    ATitulo->DescricaoMotivoRejeicaoComando.append(
        CodMotivoRejeicaoToDescricao(ATitulo->OcorrenciaOriginal.Tipo, numero));
}

} // namespace qelt::collection
