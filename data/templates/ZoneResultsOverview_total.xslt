<?xml version="1.0" encoding="UTF-8"?>
<!-- The residential overview of a zone. The program calculates no dwellings, so there is no residential
     result to read: the template answers an empty overview. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" encoding="UTF-8" indent="yes"/>
  <xsl:template match="/">
    <Uebersicht caption="Übersicht Wohnbau"/>
  </xsl:template>
</xsl:stylesheet>
