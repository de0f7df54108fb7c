<?xml version="1.0" encoding="UTF-8"?>
<!-- Display of an online consumption survey: one row per group, captioned with the group's name, and below
     it one single value per answer, captioned with the answer's name. The answers are texts: no unit. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="xml" encoding="UTF-8" indent="no"/>

  <xsl:template match="/">
    <Onlineerfassung caption="Onlineerfassung">
      <xsl:apply-templates select="data/*[@name]"/>
    </Onlineerfassung>
  </xsl:template>

  <xsl:template match="data/*">
    <Gruppe caption="{@name}">
      <xsl:apply-templates select="*"/>
    </Gruppe>
  </xsl:template>

  <xsl:template match="data/*/*">
    <Wert elementtype="SingleValue" caption="{@name}">
      <xsl:value-of select="@value"/>
    </Wert>
  </xsl:template>
</xsl:stylesheet>
